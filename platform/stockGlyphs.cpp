// The stock button pictures as pixel tables with their palettes.
#include "stockGlyphs.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

namespace {

struct Ink
{
    char key;
    QRgb colour;
};

// The door swings open towards the viewer on its left hinge; the arrow leaves through the doorway.
// clang-format off
constexpr std::array<std::string_view, 16> kClose = {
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

constexpr bool closeIsWellFormed()
{
    for (std::string_view row : kClose) {
        if (row.size() != kClose.size())
            return false;
        for (char key : row) {
            bool known = false;
            for (const Ink &ink : kCloseInks)
                known = known || ink.key == key;
            if (!known)
                return false;
        }
    }
    return true;
}

// A mistyped pixel should stop the build, not draw a wrong picture.
static_assert(closeIsWellFormed());

} // namespace

QImage closeGlyph()
{
    const auto size = static_cast<int>(kClose.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (std::size_t y = 0; y < kClose.size(); ++y) {
        for (std::size_t x = 0; x < kClose[y].size(); ++x) {
            for (const Ink &ink : kCloseInks) {
                if (ink.key == kClose[y][x])
                    image.setPixel(static_cast<int>(x), static_cast<int>(y), ink.colour);
            }
        }
    }
    return image;
}

} // namespace platform
