// The close kind of bit button: its caption, its picture in the normal and greyed look, its action.
#include "platform/controls/bitButton.h"

#include "platform/controls/speedButton.h"
#include "platform/controls/stockGlyphs.h"

#include <QIcon>
#include <QPixmap>

namespace platform {

namespace {

// The icon would smooth a pixel picture when the display's scale enlarges it; each pixel is
// made a sharp block of the scale's size instead.
void addPixelPicture(QIcon &icon, const QImage &picture, QIcon::Mode mode)
{
    for (int scale = 1; scale <= 3; ++scale) {
        QPixmap pixmap = QPixmap::fromImage(
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap, mode);
    }
}

} // namespace

BitButton::BitButton(BitButtonKind kind, QWidget *parent) : PushButton({}, parent), m_kind(kind)
{
    const QImage glyph = closeGlyph();
    QIcon icon;
    addPixelPicture(icon, glyph, QIcon::Normal);
    // Disabled, the button shows the same embossed grey picture as a disabled speed button.
    addPixelPicture(icon, disabledGlyph(glyph), QIcon::Disabled);
    setIcon(icon);
    setIconSize(glyph.size());
    setText(QStringLiteral("&Schließen"));
    // The close is asked of the window, so that its close query decides, as for the close box.
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

} // namespace platform
