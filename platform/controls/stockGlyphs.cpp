// The stock button pictures as pixel tables with their palettes.
#include "platform/controls/stockGlyphs.h"

#include "platform/pictures/pixelPicture.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

// The door swings open towards the viewer on its left hinge; the arrow leaves through the doorway.
// clang-format off
constexpr std::array<std::string_view, 16> kCloseRows = {
    ".o..............",
    ".ooo.ffffffff...",
    ".oyyofkkkkkkf...",
    ".oyydfkkkkkkf...",
    ".oyydfkkkkkaf...",
    ".oyydfkkkkkaa...",
    ".oyydfkkkkkaaa..",
    ".oyydfkaaaaaaaa.",
    ".ooydfkaaaaaaaaa",
    ".oyydfkAAAAaaaA.",
    ".oyydfkkkkkaaA..",
    ".oyydfkkkkkaA...",
    ".oyydfkkkkkAf...",
    ".oyydfkkkkkkf...",
    ".oyyofkkkkkkf...",
    ".ooo.ffffffff...",
};
// clang-format on

constexpr std::array<Ink, 8> kCloseInks = {{
    {'.', qRgba(0, 0, 0, 0)},
    {'f', qRgb(0x80, 0x40, 0x00)}, // door frame
    {'k', qRgb(0x10, 0x10, 0x28)}, // dark doorway
    {'o', qRgb(0x60, 0x30, 0x00)}, // edge of the door leaf
    {'y', qRgb(0xe8, 0xb8, 0x68)}, // door leaf
    {'d', qRgb(0xb0, 0x80, 0x40)}, // door leaf turned away from the light
    {'a', qRgb(0x00, 0xb8, 0x00)}, // arrow
    {'A', qRgb(0x00, 0x60, 0x00)}, // arrow in shadow
}};

constexpr PixelPicture kClose(kCloseRows, kCloseInks);

} // namespace

QImage closeGlyph()
{
    return kClose.image();
}

} // namespace platform
