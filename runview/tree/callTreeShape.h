// The whole tree of calls drawn small: one mark a call, depth downward, width by calls beneath.
#pragma once

#include <QWidget>

#include <cstdint>

namespace runview {

class CallTree;

class CallTreeShape : public QWidget
{
    Q_OBJECT
public:
    explicit CallTreeShape(const CallTree &tree, QWidget *parent = nullptr);

    // The call marked as the one of the step shown, or -1.
    std::int32_t shownCall() const { return m_shown; }
    void setShownCall(std::int32_t node);
    // Where the call's mark is drawn.
    QPointF markAt(std::int32_t node) const;
    // The call whose mark lies nearest to the point at its depth, or -1 for an empty tree.
    std::int32_t callAt(QPointF point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void callClicked(std::int32_t node);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRectF area() const;
    double levelHeight() const;

    const CallTree &m_tree;
    std::int32_t m_shown = -1;
};

} // namespace runview
