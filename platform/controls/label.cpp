// Line breaking, sizing and painting of the label.
#include "platform/controls/label.h"

#include "platform/access/accessibility.h"
#include "platform/access/announcer.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace platform {

Label::Label(QWidget *parent)
    : QWidget(parent), m_family(QStringLiteral("MS Sans Serif")), m_fontColor(colors::windowText)
{ }

// A caption equal to the present one ends here, so a repeated status text is neither announced nor
// signalled again. The fit comes before the signal, so listeners of a visible, auto-sized label
// already find the new size.
void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitToText();
    update();
    notifyAccessible(this, QAccessible::NameChanged);
    // Only a status line speaks up by itself: its messages come while the focus is elsewhere.
    if (m_role == QAccessible::StatusBar && isVisible())
        announce(this, caption);
    emit captionChanged(caption);
}

void Label::setAlignment(Qt::Alignment horizontal)
{
    m_alignment = horizontal;
    update();
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void Label::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    fitToText();
    update();
}

void Label::setColor(const QColor &colour)
{
    m_color = colour;
    update();
}

void Label::setCaptionFont(const QString &family, int pixelHeight, int styles, const QColor &colour)
{
    m_family = family;
    m_pixelHeight = pixelHeight;
    m_styles = styles;
    m_fontColor = colour;
    fitToText();
    update();
}

QFont Label::captionFont() const
{
    return makeFont(m_family, m_pixelHeight, m_styles);
}

QStringList Label::displayedLines() const
{
    // The two-character line end stands first in the pattern, so that it counts as one break and
    // not as two.
    const QStringList paragraphs
        = m_caption.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!m_wordWrap)
        return paragraphs;
    const QFontMetrics metrics(captionFont());
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Words are added until the next one would pass the width. With 100 pixels, a line of
            // 70 that would grow to 110 ends, and the word opens the next line. A single word
            // wider than the label is not split: it gets a line of its own.
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width()) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        // The rest of the paragraph goes out here; an empty paragraph adds an empty line, which
        // keeps blank lines in the height.
        lines << line;
    }
    return lines;
}

void Label::fitToText()
{
    if (!m_autoSize)
        return;
    // Measuring needs the font loaded; a hidden label waits until it is shown, so that a window
    // created hidden (the About box) costs no fonts at the start.
    if (!isVisible()) {
        m_fitPending = true;
        return;
    }
    m_fitPending = false;
    const QFontMetrics metrics(captionFont());
    const QStringList lines = displayedLines();
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int height = metrics.height() * int(lines.size());
    // Wrapped lines were broken at the present width, so only the height follows the text. Three
    // lines in a font 13 pixels high give 39.
    if (m_wordWrap)
        resize(width(), height);
    else
        resize(widest, height);
}

bool Label::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The label counts as visible by the time its Show event arrives, so the fit put off while it
    // was hidden now goes through.
    if (event->type() == QEvent::Show && m_fitPending)
        fitToText();
    return handled;
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_color.isValid())
        painter.fillRect(rect(), m_color);
    painter.setFont(captionFont());
    painter.setPen(m_fontColor);
    const QFontMetrics metrics(painter.font());
    int y = 0;
    // Painting breaks the text with the same method that fitToText measures with, so that both
    // agree on the lines.
    for (const QString &line : displayedLines()) {
        painter.drawText(QRect(0, y, width(), metrics.height()),
                         int(m_alignment) | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.height();
    }
}

} // namespace platform
