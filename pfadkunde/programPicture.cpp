// The program picture of Pfadkunde as a pixel table in the 16 classic colours.
#include "pfadkunde/programPicture.h"

#include "platform/pictures/pixelPicture.h"

#include <array>
#include <string_view>

namespace {

using platform::Ink;

// The 16 classic colours in the order of a 16-colour bitmap's colour table.
constexpr std::array<Ink, 16> kInks = {{
    {'K', qRgb(0x00, 0x00, 0x00)}, // black
    {'M', qRgb(0x80, 0x00, 0x00)}, // maroon
    {'G', qRgb(0x00, 0x80, 0x00)}, // green
    {'O', qRgb(0x80, 0x80, 0x00)}, // olive
    {'N', qRgb(0x00, 0x00, 0x80)}, // navy
    {'P', qRgb(0x80, 0x00, 0x80)}, // purple
    {'T', qRgb(0x00, 0x80, 0x80)}, // teal
    {'S', qRgb(0xc0, 0xc0, 0xc0)}, // silver
    {'D', qRgb(0x80, 0x80, 0x80)}, // gray
    {'R', qRgb(0xff, 0x00, 0x00)}, // red
    {'L', qRgb(0x00, 0xff, 0x00)}, // lime
    {'Y', qRgb(0xff, 0xff, 0x00)}, // yellow
    {'B', qRgb(0x00, 0x00, 0xff)}, // blue
    {'F', qRgb(0xff, 0x00, 0xff)}, // fuchsia
    {'C', qRgb(0x00, 0xff, 0xff)}, // aqua
    {'W', qRgb(0xff, 0xff, 0xff)}, // white
}};

// The picture is square: this is the number of rows and also the letters in each row. The array
// type guards only one side of that: a 33rd row would not compile, but a missing one would leave
// an empty string at the end. Every letter used in a row needs its entry in kInks, as 'R' there
// gives red; a new colour has to be added to that table first.
constexpr int kSize = 32;

// clang-format off
constexpr std::array<std::string_view, kSize> kRows = {
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KCCCCCCCCCCCCCCCRCCCCCCCCCCCCCCK",
    "KCCCCCCCCCCCCCCRRCCCCCCCCCCCCCCK",
    "KCCCCCCCCCCCRCCRRMCCCCCCCCCCCCCK",
    "KCCCCCCCCCCCRMCRYRCCRCCCCCCCCCCK",
    "KCCCCCCCCCCRRRCRYRMCRCCCCCCCCCCK",
    "KCCCCCCCCCCRYRMRYRRRRCCCDCCCCCCK",
    "KCCCCCCCCCCRYRRYYRYRRMWSSSDCCCCK",
    "KCCCCCDCCCRRYRRYRYYRRMSSSSSDCCCK",
    "KCCCCWSSDCRRYYRYRYRYRMSSSSSDDCCK",
    "KCCCWSSSSDMRRYYYYYYRRMSSSSSSDDCK",
    "KCCWSSSSSDDMRRYYYYRRMSSSSSSSDDCK",
    "KCCWSSSSSDKSWWWSSSSSDKDDDDDDDDDK",
    "KCDDDDDDDDKDDDDDDDDDDKSSSSSSSSSK",
    "KSSSSSSSSSSKWSSSSSDDKDDDDDDDDDDK",
    "KDDDDDDDDDDDKWSSSSDKSDWSDWSDWSDK",
    "KSWSDWSDWSDWSKWSSDKWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKSDKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKSDKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKDKKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKDKKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKDKKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKSDKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKDKKSWSDWSDWSDWSDK",
    "KSWSDWSDWSDWSDKDKKSWSDWSDWSDWSDK",
    "KDDDDDDDDDDDDDKDKKDDDDDDDDDDDDDK",
    "KSSSSSSSSSSSSSKDKKSSSSSSSSSSSSSK",
    "KTTTTTTTTTTTTKDDKKTTTTTTTTTTTTTK",
    "KTCTTCTTCTTCKDDDDKKTCTTCTTCTTCTK",
    "KTTTTTTTTTTTKKKKKKKTTTTTTTTTTTTK",
    "KTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
};
// clang-format on

constexpr platform::PixelPicture kPicture(kRows, kInks);

} // namespace

// The table is a compile-time constant, so there is nothing to load and no file that could be
// absent at run time. The image is returned by value, and QImage shares its pixels until one copy
// is changed, so a caller may keep or alter its own.
QImage pfadkunde::programPicture()
{
    // Indexed keeps each pixel as a number into a colour table, which the 16 inks fit easily.
    return kPicture.image(platform::PixelFormat::Indexed);
}
