// A tile that cannot be loaded: the standard error box names it and the window opens unfinished.
#include "kachelgang/uKachelgang.h"
#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/core/application.h"
#include "tests/support/kachelgang/tileFolder.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each row of the table spoils one tile in a temporary copy of the tiles. The test then builds the
// window in that folder and checks the single error box, which tiles were loaded and what the
// window still offers. TileSet and TileRect outlive a test, so the fixture empties them before
// each row runs. The order in the test matters: spoil the tile, enter the folder, arrange the
// answer to the box, and only then construct the window, since the tiles are loaded during
// construction.
struct BrokenTile
{
    const char *name;
    std::size_t index; // the tile that fails
    bool failingTileRead; // the file was read, but cannot serve as a tile
    std::function<void(TileFolder &, const QString &)> breakIt;
    const char *message;
};

// GoogleTest calls this to describe a row in a failure message; without it the struct would be
// printed as raw bytes.
void PrintTo(const BrokenTile &c, std::ostream *os)
{
    *os << c.name;
}

const BrokenTile brokenTiles[] = {
    {"Missing04", 4, false, [](TileFolder &f, const QString &n) { f.remove(n); },
     "Die Datei »04.bmp« kann nicht geöffnet werden."},
    {"Missing05", 5, false, [](TileFolder &f, const QString &n) { f.remove(n); },
     "Die Datei »05.bmp« kann nicht geöffnet werden."},
    {"Folder01", 1, false, [](TileFolder &f, const QString &n) { f.makeFolder(n); },
     "Die Datei »01.bmp« kann nicht geöffnet werden."},
    {"HalfTruncated00", 0, false,
     [](TileFolder &f, const QString &n) {
         // Keeps the beginning of the file and drops the rest, so it is the missing end that makes
         // it invalid, not a foreign start.
         const QByteArray bytes = f.read(n);
         f.write(n, bytes.left(bytes.size() / 2));
     },
     "»00.bmp« ist keine gültige Bitmap-Datei."},
    {"PngNamed03", 3, false,
     [](TileFolder &f, const QString &n) {
         // The size is right for a tile and only the format is wrong. Naming "PNG" keeps the .bmp
         // suffix from choosing the format.
         QImage(25, 25, QImage::Format_RGB32).save(f.path(n), "PNG");
     },
     "»03.bmp« ist keine gültige Bitmap-Datei."},
    {"Empty02", 2, false, [](TileFolder &f, const QString &n) { f.write(n, QByteArray()); },
     "»02.bmp« ist keine gültige Bitmap-Datei."},
    {"TooSmall01", 1, true,
     [](TileFolder &f, const QString &n) {
         // A well-formed bitmap that fails on its size alone, which is why this row expects the
         // failing tile to have been read.
         QImage small(10, 10, QImage::Format_RGB32);
         small.fill(Qt::red);
         f.write(n, encodeBitmap(small, 24));
     },
     "Das Bild »01.bmp« ist kleiner als 25 x 25 Pixel."},
};

class TileErrors : public testing::TestWithParam<BrokenTile>
{
protected:
    // The tiles are the program's, loaded once per start; a test before may have loaded them.
    void SetUp() override
    {
        // Empty bitmaps to start from make isEmpty() show what this window loaded, not what an
        // earlier one left.
        TileSet.fill(platform::Bitmap());
        TileRect = QRect();
    }
};

} // namespace

TEST_P(TileErrors, SetUpStopsWithTheStandardErrorBoxAndTheWindowStillOpens)
{
    const BrokenTile &broken = GetParam();
    TileFolder folder;
    const QString name = QStringLiteral("0%1.bmp").arg(broken.index);
    broken.breakIt(folder, name);
    folder.enter();

    int boxes = 0;
    // Arranged before the window exists, because the box opens inside its constructor and waits
    // there for an answer.
    userActions::answerMessageBox(QStringLiteral("OK"), [&](QMessageBox *box) {
        ++boxes;
        EXPECT_EQ(box->text(), QString::fromUtf8(broken.message));
        EXPECT_EQ(box->windowTitle(), platform::Application::title());
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->buttons().size(), 1);
    });
    TfrmBacktr window;
    EXPECT_EQ(boxes, 1);

    // The tiles before the broken one are loaded; the set-up stopped there.
    for (std::size_t i = 0; i < TileCount; ++i) {
        // For Folder01 only tile 0 counts as read; for TooSmall01 tiles 0 and 1 do, as tile 1 was
        // rejected after reading.
        const bool read = i < broken.index || (i == broken.index && broken.failingTileRead);
        EXPECT_EQ(TileSet[i].isEmpty(), !read) << i;
    }
    EXPECT_TRUE(TileRect.isEmpty());
    EXPECT_TRUE(window.Bildflaeche->picture().isNull()) << "the board is not drawn";
    EXPECT_EQ(window.Anzeigefeld->caption(), QStringLiteral("Anzeigefeld"));
    EXPECT_FALSE(window.btnStart->isEnabled());
    EXPECT_TRUE(window.btnBeenden->isEnabled());

    window.show();
    // Pending events run first, so a second box that was merely queued would be open when the
    // check below looks for one.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.btnWeiter->isVisible());
    EXPECT_EQ(userActions::openMessageBox(), nullptr);
    EXPECT_FALSE(platform::Application::terminated());
}

INSTANTIATE_TEST_SUITE_P(Tiles, TileErrors, testing::ValuesIn(brokenTiles),
                         [](const testing::TestParamInfo<BrokenTile> &param) {
                             // This becomes the end of the test's name, so the rows need distinct
                             // names of letters and digits.
                             return std::string(param.param.name);
                         });
