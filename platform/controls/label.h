// The label: text painted on its parent's surface, sized to its text unless told otherwise.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QWidget>

namespace platform {

class Label : public QWidget
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    // A carriage return or line feed in the caption starts a new line.
    void setCaption(const QString &caption);
    void setAlignment(Qt::Alignment horizontal);
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    // An invalid colour leaves the background to the parent.
    void setColor(const QColor &colour);
    void setCaptionFont(const QString &family, int pixelHeight, int styles, const QColor &colour);
    // What the label is to assistive tools: a line of text unless told otherwise. A status line
    // tells each new text to screen readers as it appears.
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }
    QAccessible::Role accessibleRole() const { return m_role; }

    // The lines the label shows, after breaking at line ends and, with word wrap, at blanks.
    QStringList displayedLines() const;

signals:
    void captionChanged(const QString &caption);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToText();
    QFont captionFont() const;

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    QColor m_color;
    QString m_family;
    int m_pixelHeight = 11;
    int m_styles = 0;
    QColor m_fontColor;
    bool m_fitPending = false;
    QAccessible::Role m_role = QAccessible::StaticText;
};

} // namespace platform
