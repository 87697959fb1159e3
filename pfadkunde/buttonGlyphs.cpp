// The speed button pictures of Pfadkunde as pixel tables with their palettes.
#include "pfadkunde/buttonGlyphs.h"

#include "platform/pictures/pixelPicture.h"

#include <array>
#include <string_view>

namespace {

using platform::Ink;

constexpr QRgb kClear = qRgba(0, 0, 0, 0);

// One ball, lit from the upper left; the two balls differ only in their palettes.
// clang-format off
constexpr std::array<std::string_view, 16> kBallRows = {
    "................",
    ".....oooooo.....",
    "...oommmmmmoo...",
    "..ommlllmmmmdo..",
    "..omlhhllmmmdo..",
    ".omlhwwhlmmmddo.",
    ".omlhwwhlmmmddo.",
    ".omllhhllmmmddo.",
    ".ommllllmmmdddo.",
    ".ommmmmmmmddddo.",
    ".ommmmmmmdddkko.",
    "..odmmmmdddkko..",
    "..oddddddkkkko..",
    "...oodddkkkoo...",
    ".....oooooo.....",
    "................",
};

constexpr std::array<Ink, 8> kGreenInks = {{
    {'.', kClear},
    {'o', qRgb(0x00, 0x40, 0x00)}, // outline
    {'k', qRgb(0x00, 0x66, 0x00)}, // core shadow
    {'d', qRgb(0x00, 0x8c, 0x00)}, // shade
    {'m', qRgb(0x10, 0xbc, 0x10)}, // body
    {'l', qRgb(0x60, 0xe6, 0x60)}, // lit
    {'h', qRgb(0xb0, 0xff, 0xb0)}, // highlight
    {'w', qRgb(0xff, 0xff, 0xff)}, // glint
}};

constexpr std::array<Ink, 8> kRedInks = {{
    {'.', kClear},
    {'o', qRgb(0x50, 0x00, 0x00)},
    {'k', qRgb(0x80, 0x00, 0x00)},
    {'d', qRgb(0xb0, 0x00, 0x00)},
    {'m', qRgb(0xe0, 0x18, 0x18)},
    {'l', qRgb(0xff, 0x60, 0x60)},
    {'h', qRgb(0xff, 0xb0, 0xb0)},
    {'w', qRgb(0xff, 0xff, 0xff)},
}};

// Left: a red question mark in a yellow circle. Right: its grey twin, the mark etched with a
// white edge below and to the right, as disabled pictures look on the button bar.
constexpr std::array<std::string_view, 16> kHelpRows = {
    "................................",
    ".....oooooo..........gggggg.....",
    "...oollllyyoo......ggssssssgg...",
    "..ollyrrrryyyo....gsssaaaasssg..",
    "..olyrrrrrryyo....gssaaaaaassg..",
    ".olyrrryyrrryyo..gssaaawwaaassg.",
    ".olyyyyyyrrrydo..gssswwwsaaawsg.",
    ".oyyyyyyrrryddo..gssssssaaawwsg.",
    ".oyyyyyrrryyddo..gsssssaaawwssg.",
    ".oyyyyyrryyyddo..gsssssaawwsssg.",
    ".oyyyyyyyyyyddo..gsssssswwssssg.",
    "..oyyyyrryyddo....gssssaassssg..",
    "..oyyyyrryyddo....gssssaawsssg..",
    "...ooyyydddoo......ggssswwsgg...",
    ".....oooooo..........gggggg.....",
    "................................",
};
// clang-format on

constexpr std::array<Ink, 10> kHelpInks = {{
    {'.', kClear},
    {'o', qRgb(0x80, 0x60, 0x00)}, // rim of the circle
    {'l', qRgb(0xff, 0xff, 0x99)}, // lit edge
    {'y', qRgb(0xff, 0xe8, 0x00)}, // circle
    {'d', qRgb(0xd8, 0xac, 0x00)}, // shaded edge
    {'r', qRgb(0xe0, 0x00, 0x00)}, // question mark
    {'g', qRgb(0x80, 0x80, 0x80)}, // grey twin: rim
    {'s', qRgb(0xc0, 0xc0, 0xc0)}, //   circle
    {'a', qRgb(0x80, 0x80, 0x80)}, //   mark
    {'w', qRgb(0xff, 0xff, 0xff)}, //   etched edge
}};

constexpr platform::PixelPicture kGreenBall(kBallRows, kGreenInks);
constexpr platform::PixelPicture kRedBall(kBallRows, kRedInks);
constexpr platform::PixelPicture kHelp(kHelpRows, kHelpInks);

} // namespace

QImage greenBallGlyph()
{
    return kGreenBall.image();
}

QImage redBallGlyph()
{
    return kRedBall.image();
}

QImage helpGlyph()
{
    return kHelp.image();
}
