// The panel: a coloured rectangle with bevels and a one-line caption, which can also be clicked.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QWidget>

namespace platform {

enum class Bevel { None, Lowered, Raised };

class Panel : public QWidget
{
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setAlignment(Qt::Alignment horizontal);
    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const { return m_outer; }
    void setBevelInner(Bevel bevel);
    void setBevelWidth(int width);
    void setColor(const QColor &colour);
    QColor color() const { return m_color; }
    // The caption font; with the symbol font a one-character caption is drawn as its picture.
    void setCaptionFont(const QString &family, int pixelHeight, int styles, const QColor &colour);
    bool symbolCaption() const { return m_symbol; }
    // What the panel is to assistive tools: a line of text unless told otherwise. A status line
    // tells each new text to screen readers as it appears.
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }
    QAccessible::Role accessibleRole() const { return m_role; }
    // A click as the mouse gives it: press, release and click of the primary button.
    void click();

signals:
    void captionChanged(const QString &caption);
    void clicked();
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    QColor m_color;
    QString m_family;
    int m_pixelHeight = 11;
    int m_styles = 0;
    QColor m_fontColor;
    bool m_symbol = false;
    bool m_leftDown = false;
    QAccessible::Role m_role = QAccessible::StaticText;
};

// Draws a raised or lowered edge of `width` pixels just inside `rect` and returns what is left.
QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width);

} // namespace platform
