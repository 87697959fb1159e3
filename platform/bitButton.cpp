// The close kind of bit button: its caption, its picture in the normal and greyed look, its action.
#include "bitButton.h"

#include "speedButton.h"
#include "stockGlyphs.h"

#include <QIcon>
#include <QPixmap>

namespace platform {

BitButton::BitButton(BitButtonKind kind, QWidget *parent) : QPushButton(parent), m_kind(kind)
{
    const QImage glyph = closeGlyph();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(glyph), QIcon::Normal);
    // Disabled, the button shows the same embossed grey picture as a disabled speed button.
    icon.addPixmap(QPixmap::fromImage(disabledGlyph(glyph)), QIcon::Disabled);
    setIcon(icon);
    setIconSize(glyph.size());
    setText(QStringLiteral("&Schließen"));
    // The close is asked of the window, so that its close query decides, as for the close box.
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

} // namespace platform
