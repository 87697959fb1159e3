// The look-back band: a strong line across the board's top, following the board's place.
#include "runview/window/lookBackBand.h"

#include "platform/controls/colors.h"

#include <QEvent>

namespace runview {

// Lays a line of text over the board as its sibling, so raise() can put it on top. refresh() asks
// the callback for the text and hides or places, fills and shows the band; between refreshes the
// event filter on the board keeps a visible band in place.
LookBackBand::LookBackBand(QWidget *board, std::function<QString()> text)
    : QLabel(board->parentWidget()), m_board(board), m_text(std::move(text))
{
    setAccessibleName(QStringLiteral("Rückblick"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, platform::colors::yellow);
    colours.setColor(QPalette::WindowText, platform::colors::black);
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(14);
    setFont(bold);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    board->installEventFilter(this);
}

void LookBackBand::refresh()
{
    // Once the board is destroyed the pointer is null: the callback is not asked and the band
    // hides.
    const QString text = m_board ? m_text() : QString();
    if (text.isEmpty()) {
        hide();
        return;
    }
    // Goes before setText(), as the text is cut to the width set here.
    follow();
    setText(fontMetrics().elidedText(text, Qt::ElideRight, width() - 8));
    raise();
    show();
}

void LookBackBand::follow()
{
    const int height = fontMetrics().height() + 6;
    setGeometry(m_board->x(), m_board->y(), m_board->width(), height);
}

bool LookBackBand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_board && isVisible()
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    return QLabel::eventFilter(watched, event);
}

} // namespace runview
