// The window icon of Kachelgang as a pixel table: a small maze whose route runs to the exit.
#include "windowIcon.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

struct Ink
{
    char key;
    QRgb colour;
};

// The colours follow the tiles, so that the icon looks like the board it stands for.
constexpr std::array<Ink, 4> kInks = {{
    {'#', qRgb(0x7a, 0x2c, 0x1c)}, // wall
    {' ', qRgb(0xf0, 0xdc, 0xa8)}, // path
    {'o', qRgb(0xd8, 0x10, 0x10)}, // marked route
    {'x', qRgb(0x10, 0xa8, 0x10)}, // exit
}};

// clang-format off
constexpr std::array<std::string_view, 16> kIcon = {
    "################",
    "#oo            #",
    "#oo            #",
    "#oo##########  #",
    "#oooooooo#     #",
    "#oooooooo#     #",
    "#  ####oo#######",
    "#  #  #oooooooox",
    "#  #  #oooooooox",
    "#  #  ##########",
    "#     #  #     #",
    "#     #  #     #",
    "#  ####  ####  #",
    "#              #",
    "#              #",
    "################",
};
// clang-format on

constexpr bool iconIsWellFormed()
{
    for (std::string_view row : kIcon) {
        if (row.size() != kIcon.size())
            return false;
        for (char key : row) {
            bool known = false;
            for (const Ink &ink : kInks)
                known = known || ink.key == key;
            if (!known)
                return false;
        }
    }
    return true;
}

// A mistyped pixel should stop the build, not draw a wrong picture.
static_assert(iconIsWellFormed());

} // namespace

QImage windowIcon()
{
    const auto size = static_cast<int>(kIcon.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (std::size_t y = 0; y < kIcon.size(); ++y) {
        for (std::size_t x = 0; x < kIcon[y].size(); ++x) {
            for (const Ink &ink : kInks) {
                if (ink.key == kIcon[y][x])
                    image.setPixel(static_cast<int>(x), static_cast<int>(y), ink.colour);
            }
        }
    }
    return image;
}
