// The program icon of Gitterzeig as a pixel table: the stored maze, two pixels a cell, with the
// arrow into its upper opening and the arrow out of its lower one.
#include "programIcon.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

struct Ink
{
    char key;
    QRgb colour;
};

// The colours of the window: black symbols on the white grid, on the maroon window.
constexpr std::array<Ink, 4> kInks = {{
    {'#', qRgb(0x00, 0x00, 0x00)}, // wall
    {' ', qRgb(0xff, 0xff, 0xff)}, // path
    {'.', qRgb(0x80, 0x00, 0x00)}, // window
    {'Y', qRgb(0xff, 0xff, 0x00)}, // arrows
}};

// clang-format off
constexpr std::array<std::string_view, 32> kIcon = {
    "................................",
    "................................",
    "................................",
    "................................",
    ".....Y..########################",
    ".....YY.########################",
    ".YYYYYYY                      ##",
    ".YYYYYYY                      ##",
    ".....YY.################  ######",
    ".....Y..################  ######",
    "........##                    ##",
    "........##                    ##",
    "........##  ############  ######",
    "........##  ############  ######",
    "..Y.....######      ##        ##",
    ".YY.....######      ##        ##",
    "YYYYYYY.        ##  ########  ##",
    "YYYYYYY.        ##  ########  ##",
    ".YY.....##########  ########  ##",
    "..Y.....##########  ########  ##",
    "........##          ####      ##",
    "........##          ####      ##",
    "........##  ############  ##  ##",
    "........##  ############  ##  ##",
    "........##                ##  ##",
    "........##                ##  ##",
    "........########################",
    "........########################",
    "................................",
    "................................",
    "................................",
    "................................",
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

QImage programIcon()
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
