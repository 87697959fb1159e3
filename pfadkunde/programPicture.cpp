// The program picture of Pfadkunde as a pixel table in the 16 classic colours.
#include "programPicture.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

struct Ink
{
    char key;
    QRgb colour;
};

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

constexpr int kSize = 32;

// clang-format off
constexpr std::array<std::string_view, kSize> kPicture = {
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

constexpr int inkIndex(char key)
{
    for (std::size_t i = 0; i < kInks.size(); ++i) {
        if (kInks[i].key == key)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr bool pictureIsWellFormed()
{
    for (std::string_view row : kPicture) {
        if (row.size() != kSize)
            return false;
        for (char key : row) {
            if (inkIndex(key) < 0)
                return false;
        }
    }
    return true;
}

// A mistyped pixel should stop the build, not draw a wrong picture.
static_assert(pictureIsWellFormed());

} // namespace

QImage programPicture()
{
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const Ink &ink : kInks)
        colours.append(ink.colour);
    image.setColorTable(colours);
    for (std::size_t y = 0; y < kPicture.size(); ++y) {
        for (std::size_t x = 0; x < kPicture[y].size(); ++x) {
            const auto index = static_cast<uint>(inkIndex(kPicture[y][x]));
            image.setPixel(static_cast<int>(x), static_cast<int>(y), index);
        }
    }
    return image;
}
