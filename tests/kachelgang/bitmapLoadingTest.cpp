// The platform's strict bitmap loading: the forms of bitmap it reads, and the files it refuses.
#include "platform/core/errors.h"
#include "platform/pictures/bitmap.h"
#include "tests/support/kachelgang/tileFolder.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A picture with a different colour in every pixel, so that a row or column out of place shows.
QImage gradient(int w, int h)
{
    // qRgb keeps the low eight bits of each channel, so red wraps in a wide picture: column 37
    // gives 259, stored as 3. Since 7 is odd, no two columns below 256 share a red, and the same
    // holds for the rows with 5 and green.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(7 * x, 5 * y, 255 - x - y));
    }
    return image;
}

// Four colours in stripes, for the form with a colour table.
QImage stripes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    const QRgb inks[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(250, 250, 0)};
    for (int y = 0; y < h; ++y) {
        // Each ink runs for three pixels and each row starts one ink later: row 0 starts red, row
        // 1 green. In a width of 26 the last run has only two pixels, so run lengths vary within a
        // row.
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, inks[(x / 3 + y) % 4]);
    }
    return image;
}

// The picture as Qt writes it in `format` ("BMP", "PNG").
QByteArray savedByQt(const QImage &image, const char *format = "BMP")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The 8-bit form of `image` in run-length code: a pair (count, colour) for each run, an
// end-of-line pair after each row and an end-of-bitmap pair at the end.
QByteArray runLengthCoded(const QImage &image)
{
    // The plain 8-bit file supplies the headers, the colour table and the pixel rows; only the
    // rows are rewritten as runs. The pixel offset stands at byte 10 of the header, low byte
    // first, and the quint8 casts keep a byte above 127 from being read as negative.
    const QByteArray plain = encodeBitmap(image, 8);
    const int offset = quint8(plain[10]) | quint8(plain[11]) << 8;
    // Stored rows are filled up to a multiple of four bytes, so 26 pixels take 28. The inner loop
    // stops at the picture's width, so the filling never gets into a run.
    const int stride = (image.width() + 3) / 4 * 4;
    QByteArray runs;
    for (int row = 0; row < image.height(); ++row) {
        const char *pixels = plain.constData() + offset + row * stride;
        for (int x = 0; x < image.width();) {
            int count = 1;
            // A count has one byte, so a run ends at 255 and a longer one goes on in the next
            // pair. The count starts at 1, because a first byte of 0 marks an escape such as end
            // of line.
            while (x + count < image.width() && count < 255 && pixels[x + count] == pixels[x])
                ++count;
            runs += char(count);
            runs += pixels[x];
            x += count;
        }
        // The length is given because a QByteArray made from a plain C string would end at the
        // first zero byte and be empty.
        runs += QByteArray("\0\0", 2);
    }
    runs += QByteArray("\0\1", 2);
    QByteArray bytes = plain.left(offset) + runs;
    // The copied header still describes the plain form. The file size (2), the compression (30,
    // where 1 means 8-bit run-length code) and the size of the pixel data (34) must follow the new
    // contents.
    putField32(bytes, 2, quint32(bytes.size()));
    putField32(bytes, 30, 1);
    putField32(bytes, 34, quint32(runs.size()));
    return bytes;
}

// Takes the bytes by value, so `change` works on a copy and one good file can serve as the base
// for many altered ones.
QByteArray patched(QByteArray bytes, const std::function<void(QByteArray &)> &change)
{
    change(bytes);
    return bytes;
}

// The full messages, compared word for word: the first for a path that yields no readable file,
// the second for a file whose contents are refused.
const QString cannotOpen = QStringLiteral("Die Datei »x.bmp« kann nicht geöffnet werden.");
const QString notABitmap = QStringLiteral("»x.bmp« ist keine gültige Bitmap-Datei.");

} // namespace

TEST(BitmapLoading, ReadsTheUsualFormsPixelForPixel)
{
    // Neither width fills its rows evenly: 30 pixels of 24 bits take 90 bytes in a row of 92, and
    // 26 pixels of 8 bits take 26 in a row of 28. A reader that forgot the filling would shift
    // each following row.
    const QImage picture = gradient(30, 27);
    const QImage few = stripes(26, 25);
    QByteArray withTrailer = encodeBitmap(picture, 24);
    // The header keeps the size from before the extra bytes, so the file is longer than it says.
    // That is accepted, while a stated size beyond the real end is refused in the next test.
    withTrailer.append(100, 'x');
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QImage expected;
    };
    const Case cases[] = {
        {"24 bits, bottom-up", encodeBitmap(picture, 24), picture},
        {"24 bits, top-down", encodeBitmap(picture, 24, true), picture},
        {"32 bits", encodeBitmap(picture, 32), picture},
        {"8 bits with a colour table", encodeBitmap(few, 8), few},
        {"8 bits, run-length coded", runLengthCoded(few), few},
        {"as Qt writes it", savedByQt(picture), picture},
        {"with bytes after the pixels", withTrailer, picture},
        {"with no file size in the header",
         patched(encodeBitmap(picture, 24), [](QByteArray &b) { putField32(b, 2, 0); }), picture},
    };
    for (const Case &c : cases) {
        TileFolder folder;
        folder.write(QStringLiteral("x.bmp"), c.bytes);
        platform::Bitmap bitmap;
        try {
            bitmap.loadFromFile(folder.path(QStringLiteral("x.bmp")));
        } catch (const platform::Error &e) {
            // A refused form is reported by its name and skipped, so the other forms still get
            // their turn and no empty canvas is compared.
            ADD_FAILURE() << c.what << ": " << e.what();
            continue;
        }
        EXPECT_EQ(bitmap.canvas(), c.expected) << c.what;
    }
}

TEST(BitmapLoading, RefusesWhatIsNoCompleteBitmapAndNamesTheFile)
{
    const QByteArray good = encodeBitmap(gradient(25, 25), 24);
    struct Case
    {
        const char *what;
        std::function<void(TileFolder &)> make;
        QString message;
    };
    // The inner lambda holds its own copy of the bytes, because it runs later, in the loop, when
    // the argument of `file` is long gone.
    const auto file = [](QByteArray bytes) {
        return [bytes](TileFolder &f) { f.write(QStringLiteral("x.bmp"), bytes); };
    };
    // `good` is taken by reference, but the patch is made at once, while the table is being built;
    // the maker that comes out owns the finished bytes.
    const auto field32 = [&](int at, quint32 v) {
        return file(patched(good, [=](QByteArray &b) { putField32(b, at, v); }));
    };
    const auto field16 = [&](int at, quint32 v) {
        return file(patched(good, [=](QByteArray &b) { putField16(b, at, v); }));
    };
    // In the good file a row has 75 bytes of colour and one of filling, so "one byte short" loses
    // no colour and must still be refused. A pixel offset equal to the file's size leaves no byte
    // to read. Height 0x80000000 has no positive counterpart in 32 bits, so a reader cannot turn
    // it into a row count by changing its sign.
    const Case cases[] = {
        {"missing", [](TileFolder &) {}, cannotOpen},
        {"a folder", [](TileFolder &f) { f.makeFolder(QStringLiteral("x.bmp")); }, cannotOpen},
        {"empty", file(QByteArray()), notABitmap},
        {"only the magic", file(QByteArray("BM")), notABitmap},
        {"a PNG picture", file(savedByQt(gradient(25, 25), "PNG")), notABitmap},
        {"text", file(QByteArray("Das ist kein Bild, sondern ein Brief.\n").repeated(40)),
         notABitmap},
        {"cut in half", file(good.left(good.size() / 2)), notABitmap},
        {"one byte short", file(good.left(good.size() - 1)), notABitmap},
        {"file size beyond the end", field32(2, quint32(good.size() + 1)), notABitmap},
        {"pixels beyond the end", field32(10, quint32(good.size())), notABitmap},
        {"unknown info header", field32(14, 20), notABitmap},
        {"no width", field32(18, 0), notABitmap},
        {"negative width", field32(18, quint32(-25)), notABitmap},
        {"no height", field32(22, 0), notABitmap},
        {"too wide", field32(18, 20000), notABitmap},
        {"too high, top-down", field32(22, quint32(-20000)), notABitmap},
        {"the most negative height", field32(22, 0x80000000u), notABitmap},
        {"two planes", field16(26, 2), notABitmap},
        {"7 bits a pixel", field16(28, 7), notABitmap},
        {"JPEG inside", field32(30, 4), notABitmap},
        {"run-length code for 24 bits", field32(30, 1), notABitmap},
        {"run-length code cut off before its last row",
         file(patched(runLengthCoded(stripes(4, 4)),
                      [](QByteArray &b) {
                          // A row of stripes(4, 4) is coded in six bytes: a run of 3, a run of 1
                          // and the end-of-line pair. The cut takes the end-of-bitmap pair, the
                          // last end-of-line pair and the last run of 1, so the final stored row
                          // keeps only three of its pixels.
                          b.chop(6);
                          // The stated file size follows the cut, so this case is not the same as
                          // "file size beyond the end".
                          putField32(b, 2, quint32(b.size()));
                          putField32(b, 34, quint32(b.size() - quint8(b[10])));
                      })),
         notABitmap},
    };
    for (const Case &c : cases) {
        TileFolder folder;
        folder.enter();
        c.make(folder);
        platform::Bitmap bitmap;
        try {
            // Loads by the bare name, as it stands in the expected messages; the test has entered
            // the folder for that.
            bitmap.loadFromFile(QStringLiteral("x.bmp"));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
        }
        // A refused file must leave nothing half loaded in a bitmap that was empty before.
        EXPECT_TRUE(bitmap.isEmpty()) << c.what;
    }
}

// The second load goes into the same object, so a loader that cleared or overwrote its canvas
// before checking the file would fail here.
TEST(BitmapLoading, FailedLoadKeepsWhatTheBitmapHeld)
{
    TileFolder folder;
    folder.enter();
    const QImage picture = gradient(25, 25);
    folder.write(QStringLiteral("good.bmp"), encodeBitmap(picture, 24));
    folder.write(QStringLiteral("bad.bmp"), QByteArray("BM"));
    platform::Bitmap bitmap;
    bitmap.loadFromFile(QStringLiteral("good.bmp"));
    EXPECT_THROW(bitmap.loadFromFile(QStringLiteral("bad.bmp")), platform::Error);
    EXPECT_EQ(bitmap.canvas(), picture);
}

// A tile shows its top-left 25 x 25 pixels; only those are decoded, whatever size the file
// declares, and the bitmap still tells that size.
TEST(BitmapLoading, DecodesOnlyTheShownTopLeftPixels)
{
    // Both pictures exceed a tile in both directions. In the 40-row file stored bottom-up, the 25
    // shown rows come last, after 15 that are skipped; stored top-down they come first. Run-length
    // code has no fixed row length, so its 16 unseen rows of 41 must be walked through.
    const QImage picture = gradient(60, 40);
    const QImage few = stripes(61, 41);
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QImage whole;
    };
    const Case cases[] = {
        {"24 bits, bottom-up", encodeBitmap(picture, 24), picture},
        {"24 bits, top-down", encodeBitmap(picture, 24, true), picture},
        {"32 bits", encodeBitmap(picture, 32), picture},
        {"8 bits with a colour table", encodeBitmap(few, 8), few},
        {"8 bits, run-length coded", runLengthCoded(few), few},
        {"as Qt writes it", savedByQt(picture), picture},
    };
    const QSize shown(25, 25);
    for (const Case &c : cases) {
        TileFolder folder;
        folder.write(QStringLiteral("x.bmp"), c.bytes);
        platform::Bitmap bitmap;
        try {
            bitmap.loadFromFile(folder.path(QStringLiteral("x.bmp")), shown);
        } catch (const platform::Error &e) {
            ADD_FAILURE() << c.what << ": " << e.what();
            continue;
        }
        // The canvas holds only the 25 x 25 corner, while width() and height() report the declared
        // size, so the two must not be taken for each other.
        EXPECT_EQ(bitmap.canvas(), c.whole.copy(QRect(QPoint(0, 0), shown))) << c.what;
        EXPECT_EQ(bitmap.width(), c.whole.width()) << c.what;
        EXPECT_EQ(bitmap.height(), c.whole.height()) << c.what;
    }
}

// Run-length code may leave pixels out with its delta and end codes: a tile of nothing but the
// end-of-bitmap mark is legal, shown in the first colour of its table, and so is one that
// declares the largest size for a code of two bytes.
TEST(BitmapLoading, RunLengthCodeThatLeavesPixelsOutIsRead)
{
    for (const int side : {25, platform::Bitmap::maxDimension}) {
        SCOPED_TRACE(side);
        QByteArray bytes = runLengthCoded(stripes(25, 25));
        const int offset = quint8(bytes[10]) | quint8(bytes[11]) << 8;
        // Keeps the headers and the colour table and replaces all the code by the end-of-bitmap
        // pair, so no pixel is ever set by a run.
        bytes = bytes.left(offset) + QByteArray("\0\1", 2);
        putField32(bytes, 2, quint32(bytes.size()));
        putField32(bytes, 18, quint32(side));
        putField32(bytes, 22, quint32(side));
        putField32(bytes, 34, 2);
        TileFolder folder;
        folder.write(QStringLiteral("x.bmp"), bytes);
        platform::Bitmap bitmap;
        ASSERT_NO_THROW(bitmap.loadFromFile(folder.path(QStringLiteral("x.bmp")), QSize(25, 25)));
        // Checked with ASSERT, because the loop below reads pixels by position and needs a canvas
        // of this size.
        ASSERT_EQ(bitmap.canvas().size(), QSize(25, 25));
        EXPECT_EQ(bitmap.width(), side);
        // The pixels left out are compared with the top-left colour of the stripes, the red at
        // index 0 of `inks`.
        const QRgb first = stripes(25, 25).pixel(0, 0);
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x)
                ASSERT_EQ(bitmap.canvas().pixel(x, y), first) << x << ", " << y;
        }
    }
}
