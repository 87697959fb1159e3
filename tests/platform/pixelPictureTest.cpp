// Pixel pictures: each character becomes its ink's pixel, in place, in either image format.
#include "platform/pictures/pixelPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// The place in this table is also the palette index of the indexed format: '.' is 0, 'r' is 1 and
// 'b' is 2. qRgb sets full alpha, so '.' is the only transparent ink.
constexpr std::array<platform::Ink, 3> kInks = {{
    {'.', qRgba(0, 0, 0, 0)},
    {'r', qRgb(0xff, 0x00, 0x00)},
    {'b', qRgb(0x00, 0x00, 0xff)},
}};

// Wider than high and not symmetric, so that a swapped row and column shows.
constexpr std::array<std::string_view, 2> kRows = {
    "r..",
    "bbr",
};

constexpr platform::PixelPicture kPicture(kRows, kInks);

} // namespace

TEST(PixelPicture, EveryCharacterBecomesItsInkInPlace)
{
    for (const platform::PixelFormat format :
         {platform::PixelFormat::Argb, platform::PixelFormat::Indexed}) {
        const QImage image = kPicture.image(format);
        ASSERT_EQ(image.size(), QSize(3, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const char key = kRows[std::size_t(y)][std::size_t(x)];
                const QRgb want = key == 'r' ? kInks[1].colour
                    : key == 'b'             ? kInks[2].colour
                                             : kInks[0].colour;
                // QImage::pixel looks an indexed image's colour up in its palette, so one expected
                // value serves both formats. It includes the alpha, so a '.' that turned opaque
                // black would fail.
                EXPECT_EQ(image.pixel(x, y), want) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(PixelPicture, IndexedImageKeepsTheInksInTheirOrder)
{
    const QImage image = kPicture.image(platform::PixelFormat::Indexed);
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.colorCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image.color(i), kInks[std::size_t(i)].colour);
    EXPECT_EQ(image.pixelIndex(0, 0), 1);
    EXPECT_EQ(image.pixelIndex(1, 0), 0);
    // The column comes first: (2, 1) is the last character of the second row "bbr", an 'r', hence
    // 1, and (0, 1) is its first, a 'b', hence 2.
    EXPECT_EQ(image.pixelIndex(2, 1), 1);
    EXPECT_EQ(image.pixelIndex(0, 1), 2);
    EXPECT_EQ(kPicture.image().format(), QImage::Format_ARGB32);
}
