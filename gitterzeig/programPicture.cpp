// The program picture of Gitterzeig as a pixel table: the stored maze, two pixels a cell, with the
// arrow into its upper opening and the arrow out of its lower one.
#include "gitterzeig/programPicture.h"

#include "platform/pictures/pixelPicture.h"

#include <array>
#include <string_view>

namespace {

using platform::Ink;

// The colours of the window: black symbols on the white grid, on the maroon window.
constexpr std::array<Ink, 4> kInks = {{
    {'#', qRgb(0x00, 0x00, 0x00)}, // wall
    {' ', qRgb(0xff, 0xff, 0xff)}, // path
    {'.', qRgb(0x80, 0x00, 0x00)}, // window
    {'Y', qRgb(0xff, 0xff, 0x00)}, // arrows
}};

// clang-format off
constexpr std::array<std::string_view, 32> kIconRows = {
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

constexpr platform::PixelPicture kIcon(kIconRows, kInks);

} // namespace

QImage gitterzeig::programPicture()
{
    return kIcon.image();
}
