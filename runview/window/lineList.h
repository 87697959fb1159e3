// A list of one-line entries, one of them marked, drawn from text laid out once: cheap to change
// many times a second. Screen readers get it as a list of items.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <vector>

namespace runview {

class LineList : public QWidget
{
    Q_OBJECT
public:
    explicit LineList(const QString &name, QWidget *parent = nullptr);

    int count() const { return int(m_lines.size()); }
    QString line(int index) const;
    // Sets an entry, or adds one when `index` is count().
    void setLine(int index, const QString &text);
    void truncate(int count);
    // The entry marked (-1 for none), drawn highlighted and selected for screen readers.
    int marked() const { return m_marked; }
    void setMarked(int index);
    // When the entries do not all fit, show the last ones; the wheel and the arrow keys look back.
    void setFollowsEnd(bool follows) { m_followsEnd = follows; }
    // When an entry is wider than the list, draw all in a smaller font, down to this pixel size,
    // so that a narrow window still shows whole lines.
    void setShrinksToFit(int smallestPixelSize);
    // Always as high as all its entries, in the font it has now.
    void setShowsAllRows(bool all);
    // While another part of the window needs the room: a list that shows all its entries may go
    // down to four rows, its marked entry kept in view; any other list asks for no more than four,
    // so that it gives its room first.
    void setGivesRoom(bool gives);
    // Lets the user choose an entry with a click or the arrow keys; it is then marked.
    void setChoosable(bool choosable) { m_choosable = choosable; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int rowHeight() const;
    int firstShown() const;
    int shownRows() const;
    QRect rowRect(int index) const;

signals:
    // An entry was chosen, or -1 when the chosen one went away.
    void chosen(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Line
    {
        QString text;
        QStaticText laidOut;
    };

    void scrollBack(int rows);
    void updateRow(int index);
    void tellCountChanged();
    void fitFont();
    void choose(int index);
    void showRow(int index);

    std::vector<Line> m_lines;
    int m_marked = -1;
    bool m_followsEnd = false;
    int m_back = 0;
    int m_smallestPixelSize = 0;
    bool m_choosable = false;
    bool m_showsAllRows = false;
    bool m_givesRoom = false;
    QFont m_drawnFont;
};

} // namespace runview
