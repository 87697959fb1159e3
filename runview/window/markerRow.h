// One list of the queens' markers, drawn as a row of small numbered boxes, taken ones filled.
#pragma once

#include <QWidget>

#include <vector>

namespace runview {

class MarkerRow : public QWidget
{
    Q_OBJECT
public:
    explicit MarkerRow(const QString &name, QWidget *parent = nullptr);

    // The markers first..last; taken[i - first] tells whether marker i is taken.
    void setMarkers(int first, const std::vector<bool> &taken);
    int first() const { return m_first; }
    const std::vector<bool> &taken() const { return m_taken; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    int m_first = 0;
    std::vector<bool> m_taken;
};

} // namespace runview
