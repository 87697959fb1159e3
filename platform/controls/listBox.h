// The list box: a list of one-line entries whose click signal comes only from the user's picks.
#pragma once

#include <QColor>
#include <QListWidget>

namespace platform {

class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    void setItemHeight(int height);
    void setListFont(const QString &family, int pixelHeight, int styles, const QColor &colour);

    // The selected entry, -1 for none. Setting it from the program does not raise `clicked`.
    int itemIndex() const;
    void setItemIndex(int index);

signals:
    // The user picked an entry: a mouse click on one (also the one already selected), a key
    // that moved the selection, or Space or Enter on the selected one.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_itemHeight = 16;
};

} // namespace platform
