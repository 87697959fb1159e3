// The program picture of Kachelgang as a pixel table: a small maze whose route runs to the exit.
#include "kachelgang/programPicture.h"

#include "platform/pictures/pixelPicture.h"

#include <array>
#include <string_view>

namespace {

using platform::Ink;

// The colours follow the tiles, so that the icon looks like the board it stands for.
constexpr std::array<Ink, 4> kInks = {{
    {'#', qRgb(0x7a, 0x2c, 0x1c)}, // wall
    {' ', qRgb(0xf0, 0xdc, 0xa8)}, // path
    {'o', qRgb(0xd8, 0x10, 0x10)}, // marked route
    {'x', qRgb(0x10, 0xa8, 0x10)}, // exit
}};

// clang-format off
constexpr std::array<std::string_view, 16> kIconRows = {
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

constexpr platform::PixelPicture kIcon(kIconRows, kInks);

} // namespace

QImage kachelgang::programPicture()
{
    return kIcon.image();
}
