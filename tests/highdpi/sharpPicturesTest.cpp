// At a display scale of 2 every picture is drawn sharp and in proportion: tiles and glyphs as
// blocks of 2 x 2 pixels, stretched pictures without blended colours, symbols from the font at
// double size, and every control at its place in logical pixels.
#include "kachelgang/uKachelgang.h"
#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/stockGlyphs.h"
#include "platform/grid/symbolGrid.h"
#include "tests/support/userActions.h"

#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// The scale must be set before the test main creates the application.
const bool scaleSet = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();

QImage enlarged(const QImage &picture)
{
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A square picture of `size` pixels whose neighbouring pixels differ, so that any blur shows.
QImage checkerboard(int size, QRgb odd, QRgb even)
{
    QImage picture(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? odd : even);
    }
    return picture;
}

// The widget as the display shows it, in device pixels.
QImage shown(QWidget *widget)
{
    const QPixmap grab = widget->grab();
    EXPECT_EQ(grab.devicePixelRatio(), 2.0);
    return grab.toImage().convertToFormat(QImage::Format_RGB32);
}

QRect inkBox(const QImage &picture, QRgb background)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

TEST(HighDpi, TilesAreDrawnAsSharpBlocksAndTheControlsKeepTheirPlaces)
{
    TfrmBacktr window;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }));
    ASSERT_TRUE(scaleSet);
    ASSERT_EQ(window.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown(window.Bildflaeche), enlarged(window.Bildflaeche->picture()));
    EXPECT_EQ(window.Bildflaeche->geometry(), QRect(10, 15, 500, 500));
    EXPECT_EQ(window.btnStart->geometry(), QRect(310, 536, 75, 25));
    EXPECT_EQ(window.btnBeenden->geometry(), QRect(392, 536, 100, 25));
}

TEST(HighDpi, ButtonPicturesBecomeBlocksOfTwoByTwoPixels)
{
    const QImage glyph = checkerboard(16, qRgb(255, 0, 0), qRgb(0, 0, 255));
    platform::SpeedButton button;
    button.setGlyph(glyph);
    button.resize(25, 25);
    // The glyph is centred at (4, 4) of the 25 x 25 button.
    EXPECT_EQ(shown(&button).copy(8, 8, 32, 32), enlarged(glyph));

    platform::BitButton close(platform::BitButtonKind::Close);
    const QImage icon = close.icon().pixmap(close.iconSize(), 2.0).toImage();
    EXPECT_EQ(icon.convertToFormat(QImage::Format_RGB32), enlarged(platform::closeGlyph()));
}

TEST(HighDpi, StretchedPictureShowsOnlyItsOwnColours)
{
    const QImage picture = checkerboard(4, qRgb(255, 255, 0), qRgb(0, 128, 128));
    platform::Image image;
    image.setPicture(picture);
    image.setStretch(true);
    image.resize(65, 57);
    const QImage screen = shown(&image);
    ASSERT_EQ(screen.size(), QSize(130, 114));
    std::set<QRgb> colours;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            colours.insert(screen.pixel(x, y));
    }
    EXPECT_EQ(colours, (std::set<QRgb> {qRgb(255, 255, 0), qRgb(0, 128, 128)}));
}

TEST(HighDpi, SymbolsAreDrawnFromTheFontAtDoubleSize)
{
    platform::SymbolGrid grid(1, 1);
    grid.setBorder(false);
    grid.setOptions(platform::SymbolGrid::NoLines);
    grid.setDefaultColWidth(30);
    grid.setDefaultRowHeight(30);
    grid.setCellFont(QStringLiteral("Wingdings"), 24, false);
    grid.setCell(0, 0, QString(QChar(char16_t(204))));
    grid.setCurrentCell(0, 0);
    grid.resize(30, 30);

    QImage single(30, 30, QImage::Format_RGB32);
    grid.render(&single);
    const QImage doubled = shown(&grid);
    // The current cell is highlighted; its ink is what differs from the highlight.
    const QRect one = inkBox(single, single.pixel(0, 0));
    const QRect two = inkBox(doubled, doubled.pixel(0, 0));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_NEAR(two.width(), 2 * one.width(), 2);
    EXPECT_NEAR(two.height(), 2 * one.height(), 2);
    EXPECT_NE(doubled, enlarged(single)) << "drawn anew, not the small picture enlarged";
}
