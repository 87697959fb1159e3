// Each of Kachelgang's six tiles broken in each way a user can break it: one error box names the
// file, the set-up stops, the window opens and closing still asks.
#include "kachelgang/uKachelgang.h"
#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/core/application.h"
#include "platform/testing/processMemory.h"
#include "tests/support/kachelgang/tileFolder.h"
#include "tests/support/userActions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Breaks one tile file at a time, builds the main window in that folder and checks the error box,
// the tiles that were loaded and the close question. Each table entry joins a way of breaking with
// the message it must give, and the parameterised test tries it on every tile in turn. The folder
// must be entered and the answer to the box armed before the window is made, because the set-up
// runs inside its constructor. Two further tests take Yes in the close question and a huge but
// valid bitmap.
struct BrokenTile
{
    // Becomes part of the test's name, so it must be unique in the table and hold only ASCII
    // letters and digits.
    const char *name;
    std::function<void(TileFolder &, const QString &)> breakIt;
    const char *message; // %1 is the file's name
    // Decides whether the broken tile itself counts as loaded. It is true for the pictures that
    // are too small: their file is a valid bitmap, and only its size is refused.
    bool read; // the file was read, but cannot serve as a tile
};

// GoogleTest finds this function by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const BrokenTile &broken, std::ostream *out)
{
    *out << broken.name;
}

// The picture has the right size for a tile, so only its format can be the reason for the refusal.
QByteArray pngPicture()
{
    QImage picture(25, 25, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The real tile's headers with a picture of 60000 x 60000 pixels, which would need 10 GB.
QByteArray claimingAHugePicture(QByteArray bytes)
{
    // Bytes 18 and 22 of a bitmap file hold its width and height. The file keeps its old length,
    // so the pixels it claims are not there.
    putField32(bytes, 18, 60000);
    putField32(bytes, 22, 60000);
    return bytes;
}

// A complete bitmap of 12000 x 12000 pixels, 432 MB of black that take no room on the disk.
// It is no broken tile: a tile shows its top-left 25 x 25 pixels, and only those are decoded.
void writeAHugePicture(TileFolder &folder, const QString &name)
{
    constexpr qint64 side = 12000;
    // A row takes 12000 * 3 = 36000 bytes, a multiple of 4, so it needs none of the padding that
    // bitmap rows otherwise get. 36000 * 12000 gives the 432000000 bytes.
    constexpr qint64 pixelBytes = side * 3 * side;
    // The first 54 bytes are the file header of 14 and the info header of 40. They come from a
    // real one-pixel bitmap, so that only the two sizes in bytes, the width and the height have to
    // be corrected below.
    QByteArray header = encodeBitmap(QImage(1, 1, QImage::Format_RGB32), 24).left(54);
    putField32(header, 2, quint32(54 + pixelBytes));
    putField32(header, 18, quint32(side));
    putField32(header, 22, quint32(side));
    putField32(header, 34, quint32(pixelBytes));
    folder.write(name, header);
    // Growing the file fills it with zeros, which are black pixels, without writing them.
    ASSERT_TRUE(QFile::resize(folder.path(name), 54 + pixelBytes));
}

// A well-formed bitmap of the given size, so that nothing but its measurements can be refused.
QByteArray pictureOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    return encodeBitmap(picture, 24);
}

const char *const cannotOpen = "Die Datei »%1« kann nicht geöffnet werden.";
const char *const notABitmap = "»%1« ist keine gültige Bitmap-Datei.";
const char *const tooSmall = "Das Bild »%1« ist kleiner als 25 x 25 Pixel.";

const BrokenTile brokenTiles[] = {
    {"Missing", [](TileFolder &f, const QString &n) { f.remove(n); }, cannotOpen, false},
    {"Empty", [](TileFolder &f, const QString &n) { f.write(n, {}); }, notABitmap, false},
    {"HeadersOnly", [](TileFolder &f, const QString &n) { f.write(n, f.read(n).left(54)); },
     notABitmap, false},
    {"Text",
     [](TileFolder &f, const QString &n) {
         // 27 bytes repeated 100 times make 2700, more than the 1954 of a 25 x 25 bitmap with 24
         // bits per pixel, so the text does not stand out by being short.
         f.write(n, QByteArray("Hier lag einmal ein Bild.\r\n").repeated(100));
     },
     notABitmap, false},
    {"PngRenamed", [](TileFolder &f, const QString &n) { f.write(n, pngPicture()); }, notABitmap,
     false},
    {"ClaimingAHugePicture",
     [](TileFolder &f, const QString &n) { f.write(n, claimingAHugePicture(f.read(n))); },
     notABitmap, false},
    {"OnePixelTooNarrow", [](TileFolder &f, const QString &n) { f.write(n, pictureOf(24, 25)); },
     tooSmall, true},
    {"OnePixelTooLow", [](TileFolder &f, const QString &n) { f.write(n, pictureOf(25, 24)); },
     tooSmall, true},
    {"Folder", [](TileFolder &f, const QString &n) { f.makeFolder(n); }, cannotOpen, false},
    {"NamedPipe", [](TileFolder &f, const QString &n) { f.makePipe(n); }, cannotOpen, false},
};

} // namespace

class BrokenTileFile : public testing::TestWithParam<BrokenTile>
{
};

TEST_P(BrokenTileFile, EachTileStopsTheSetUpWithOneBoxNamingItAndTheWindowStillAsks)
{
    const BrokenTile &broken = GetParam();
    for (std::size_t index = 0; index < TileCount; ++index) {
        const QString name = tileNames[int(index)];
        SCOPED_TRACE(name.toStdString());
        TileFolder folder;
        broken.breakIt(folder, name);
        folder.enter();

        QStringList boxes;
        userActions::answerMessageBox(QStringLiteral("OK"), [&](QMessageBox *box) {
            boxes << box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
        });
        const MemoryUse before = memoryUse();
        QElapsedTimer wall;
        wall.start();
        auto window = std::make_unique<TfrmBacktr>();
        // Opening a named pipe for reading normally blocks until someone writes to it, so a set-up
        // that waited there would show up here.
        EXPECT_LT(wall.elapsed(), 3000) << "nothing waits on the file";
        const MemoryUse after = memoryUse();
        userActions::cancelPending();

        EXPECT_EQ(boxes.size(), 1) << "one error box";
        EXPECT_EQ(boxes.value(0).toStdString(),
                  QString::fromUtf8(broken.message).arg(name).toStdString());
        // The tiles are loaded in order up to the broken one. With index 2 and a missing file,
        // tiles 0 and 1 are loaded and 2 to 5 are empty; with a picture that is too small, tile 2
        // is loaded as well.
        for (std::size_t i = 0; i < TileCount; ++i)
            EXPECT_EQ(TileSet[i].isEmpty(), i > index || (i == index && !broken.read)) << i;
        EXPECT_TRUE(window->Bildflaeche->picture().isNull()) << "no board is drawn";
        EXPECT_FALSE(window->btnStart->isEnabled());
        // The limit of 256 MB lies far below the 10 GB that the forged header claims, so memory
        // taken on the word of the header would exceed it.
        EXPECT_LT(after.peakVirtual - before.peakVirtual, qint64(256) << 20);

        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        int asked = 0;
        userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *box) {
            ++asked;
            EXPECT_EQ(box->text(),
                      QStringLiteral("  Wollen Sie das Programm wirklich beenden ?  "));
        });
        // The question need not be there when the click returns, so the test gives it up to two
        // seconds before it counts.
        userActions::click(window->btnBeenden);
        (void)QTest::qWaitFor([&] { return asked > 0; }, 2000);
        EXPECT_EQ(asked, 1) << "closing still asks";
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(platform::Application::terminated());
        userActions::cancelPending();
    }
}

INSTANTIATE_TEST_SUITE_P(Kachelgang, BrokenTileFile, testing::ValuesIn(brokenTiles),
                         [](const testing::TestParamInfo<BrokenTile> &param) {
                             return std::string(param.param.name);
                         });

TEST(BrokenTileFile, YesInTheCloseQuestionStillEndsTheProgram)
{
    TileFolder folder;
    folder.remove(QStringLiteral("03.bmp"));
    folder.enter();
    userActions::answerMessageBox(QStringLiteral("OK"));
    TfrmBacktr window;
    userActions::cancelPending();
    window.show();
    userActions::answerMessageBox(QStringLiteral("Ja"));
    // The click has to come from inside the main loop, since a quit before the loop runs would
    // have nothing to end.
    QTimer::singleShot(0, &window, [&] { userActions::click(window.btnBeenden); });
    EXPECT_EQ(userActions::runMainLoop(20000), 0);
    EXPECT_TRUE(platform::Application::terminated());
}

TEST(HugeTileFile, ServesWithItsTopLeftPixelsAndTakesNoMoreMemory)
{
    TileFolder folder;
    // A failed ASSERT in the helper only leaves the helper; this macro makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(writeAHugePicture(folder, QStringLiteral("00.bmp")));
    folder.enter();
    QStringList boxes;
    // No box is expected, but one that did come would be recorded and answered instead of holding
    // up the constructor.
    userActions::answerMessageBox(QStringLiteral("OK"),
                                  [&](QMessageBox *box) { boxes << box->text(); });
    const MemoryUse before = memoryUse();
    QElapsedTimer wall;
    wall.start();
    auto window = std::make_unique<TfrmBacktr>();
    EXPECT_LT(wall.elapsed(), 3000);
    const MemoryUse after = memoryUse();
    userActions::cancelPending();
    EXPECT_EQ(boxes, QStringList());
    // The width is that of the whole picture, while the canvas holds only the part that a tile
    // shows.
    EXPECT_EQ(TileSet[0].width(), 12000);
    EXPECT_EQ(TileSet[0].canvas().size(), QSize(25, 25));
    EXPECT_TRUE(window->btnStart->isEnabled()) << "the board is drawn and the walk can start";
    EXPECT_LT(after.peakVirtual - before.peakVirtual, qint64(64) << 20);
}
