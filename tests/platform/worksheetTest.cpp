// Worksheet pictures: composed side by side, saved as PNG without ever spoiling an old file, and
// printed on one page of a PDF.
#include "platform/desktop/worksheet.h"

#include "tests/support/fileFaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QPixmap filled(QSize size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Board and window: red 40 x 30 and blue 20 x 50.
QImage twoParts()
{
    // Placed from left to right in the order of the list, with a gap of 16: the picture is 40 + 16
    // + 20 = 76 wide and as high as the taller part, 50.
    return platform::pictureOf({filled({40, 30}, Qt::red), filled({20, 50}, Qt::blue)});
}

// Pixels that no coding makes small: saved, well over 16 KB.
QImage noisy()
{
    QImage picture(300, 200, QImage::Format_RGB32);
    // A fixed seed gives the same picture in each run.
    quint32 seed = 1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The product wraps at 32 bits, as unsigned arithmetic may, and the upper 24 bits
            // become the colour. The first step gives 1015568748, shifted by 8 that is 0x3C8859:
            // red 0x3C, green 0x88, blue 0x59.
            seed = seed * 1664525u + 1013904223u;
            picture.setPixel(x, y, seed >> 8);
        }
    }
    return picture;
}

// A folder no one may write into, not even root; false where the system cannot make one.
bool makeReadOnly(const QString &folder)
{
    chmod(QFile::encodeName(folder).constData(), 0555);
    // Mode bits do not hold root back, so root also sets the immutable flag. Whether chattr exists
    // or the file system knows the flag is not asked here; the probe below decides.
    if (geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    QFile probe(folder + QStringLiteral("/probe"));
    const bool writable = probe.open(QIODevice::WriteOnly);
    // Clears the probe away where the folder turned out writable, so it does not count as a
    // leftover file.
    probe.remove();
    return !writable;
}

void makeWritable(const QString &folder)
{
    // The flag goes first: while a folder is immutable, even root cannot change its mode.
    if (geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    chmod(QFile::encodeName(folder).constData(), 0755);
}

} // namespace

TEST(Worksheet, SavesBothPartsSideBySideIntoAPng)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Ablauf.png"));
    // An empty text means success; on failure the comparison prints the message.
    ASSERT_EQ(platform::savePng(twoParts(), file), QString());
    // Saving again replaces the file.
    ASSERT_EQ(platform::savePng(twoParts(), file), QString());

    const QImage saved(file);
    // Red takes columns 0 to 39, the gap 40 to 55 and blue 56 to 75. The points below are picked
    // from these ranges, and (5, 40) lies under the red part, which ends at row 29.
    ASSERT_EQ(saved.size(), QSize(40 + 16 + 20, 50));
    EXPECT_EQ(saved.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(saved.pixelColor(5, 40), QColor(Qt::white)) << "below the lower part";
    EXPECT_EQ(saved.pixelColor(45, 5), QColor(Qt::white)) << "the gap";
    EXPECT_EQ(saved.pixelColor(60, 45), QColor(Qt::blue));
    // The whole list is compared, so a temporary file left by either save would fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("Ablauf.png")})
        << "no file left over";
}

TEST(Worksheet, AFailedSaveSaysWhyInGermanAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("schreibgeschützt"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString old = locked + QStringLiteral("/Blatt.png");
    {
        // The block closes the file, so its bytes are written before the folder is locked.
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("das alte Blatt");
    }
    if (!makeReadOnly(locked)) {
        // GTEST_SKIP returns from the test, so what was locked is undone first; otherwise the
        // temporary folder might not be removable.
        makeWritable(locked);
        GTEST_SKIP() << "this system lets the test write into any folder";
    }
    struct Case
    {
        const char *what;
        QString file;
    };
    // The first two cases fail on the locked folder, the third on a missing one inside a writable
    // folder.
    const Case cases[] = {
        {"an existing file in a read-only folder", old},
        {"a new file in a read-only folder", locked + QStringLiteral("/Neu.png")},
        {"a folder that does not exist", dir.filePath(QStringLiteral("fehlt/Neu.png"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = platform::savePng(twoParts(), c.file);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Das Bild wurde nicht gespeichert: »")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.file)) << message.toStdString();
    }
    // The target folder is writable here, so the empty picture is the one reason left to refuse.
    EXPECT_TRUE(platform::savePng(QImage(), dir.filePath(QStringLiteral("leer.png")))
                    .contains(QStringLiteral("kein Bild")));
    // The checks since the locking are EXPECTs, which do not return, so a failed one still gets
    // here and the temporary folder can be deleted.
    makeWritable(locked);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("das alte Blatt"));
    // Neither Neu.png nor a half-written file may have appeared beside the old one.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList {QStringLiteral("Blatt.png")});
}

TEST(Worksheet, PrintsOnOnePageOfAPdf)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    ASSERT_FALSE(pdftoppm.isEmpty()) << "scripts/deps.sh installs poppler-utils";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Ablauf.pdf"));
    {
        // The block ends the printer's life before another program opens the PDF.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_EQ(platform::printOnOnePage(twoParts(), printer), QString());
    }
    // 20 dots per inch keep the picture small: an A4 page comes to about 165 x 234 pixels.
    // pdftoppm adds the page number to the name it is given, so each page becomes a file of its
    // own and counting the files counts the pages.
    ASSERT_EQ(QProcess::execute(pdftoppm,
                                {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                 pdf, dir.filePath(QStringLiteral("Seite"))}),
              0);
    const QStringList pages
        = QDir(dir.path()).entryList({QStringLiteral("Seite*.png")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << "one page";
    const QImage page(dir.filePath(pages.first()));
    // Scaled to the page's width: the red part fills the left and the blue one reaches the right.
    int red = 0;
    int blue = 0;
    QRect blueArea;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The limits leave room for colours that scaling has blended at the edges.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++red;
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                ++blue;
                // A default QRect is null, and uniting it with a pixel gives that pixel, so the
                // area needs no special first case.
                blueArea |= QRect(x, y, 1, 1);
            }
        }
    }
    // At full width W the red part covers 40/76 W by 30/76 W, about 0.21 W². The limit of 0.05 W²
    // is reached at roughly half that scale, so margins pass and a picture printed unscaled in a
    // corner does not.
    EXPECT_GT(red, page.width() * page.width() / 20);
    EXPECT_GT(blue, 0);
    EXPECT_GT(blueArea.right(), page.width() * 8 / 10) << "scaled to fit the width";
}

TEST(Worksheet, AnUnusablePrinterIsToldInGerman)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nicht/vorhanden/Ablauf.pdf"));
    // Compared whole: what was not saved, the cause, and the state of an older file, each on its
    // own line.
    EXPECT_EQ(platform::printOnOnePage(twoParts(), printer),
              QStringLiteral("Der Druck in die Datei »/nicht/vorhanden/Ablauf.pdf« ist nicht "
                             "gespeichert.\nDen Ordner »/nicht/vorhanden« gibt es nicht.\nEine "
                             "schon vorhandene Datei dieses Namens ist unverändert."));
}

// As found: a 27 KB picture replaced by a cut one with 16 KB left, silently; a read-only file
// blamed on a full disk. The PDF that printing into a file writes is saved the same way.
TEST(Worksheet, AFullDiskOrAReadOnlyFileIsNamedAndTheOldFileStays)
{
    using Save = std::function<QString(const QString &)>;
    // Both ways of saving get the same signature, so one loop can put them through the same
    // faults. The noisy picture makes the new file too large for the space left.
    const Save png = [](const QString &file) { return platform::savePng(noisy(), file); };
    const Save pdf = [](const QString &file) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return platform::printOnOnePage(noisy(), printer);
    };
    struct Case
    {
        const char *what;
        Save save;
        // Chooses the fault: true fills the disk, false takes away the right to write the file.
        bool full;
        QString cause;
    };
    const Case cases[] = {
        {"picture, disk full", png, true, QStringLiteral("Der Datenträger ist voll")},
        {"picture, read-only file", png, false, QStringLiteral("ist schreibgeschützt")},
        {"PDF, disk full", pdf, true, QStringLiteral("Der Datenträger ist voll")},
        {"PDF, read-only file", pdf, false, QStringLiteral("ist schreibgeschützt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new disk for each case, so the space one case used up does not reach the next. Where
        // it cannot be mounted, the skip ends the whole test and not just this case.
        SmallDisk disk(1024);
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString file = disk.path(QStringLiteral("Blatt"));
        // Larger than what is left free, and than any of the new files.
        const QByteArray old = QByteArray("das alte Blatt ").repeated(1800);
        {
            QFile oldFile(file);
            ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
            oldFile.write(old);
        }
        QString message;
        if (c.full) {
            // The old file has 15 x 1800 = 27000 bytes, the space left is 16384. A new file cut
            // off at the end of that space would differ from the old one in the comparison below.
            disk.fill(16 * 1024);
            message = c.save(file);
        } else {
            chmod(QFile::encodeName(file).constData(), 0444);
            // Root may write a file of mode 0444, so the save must run while this object lives. It
            // ends with the branch, before the file is read back.
            const AsOtherUser user;
            message = c.save(file);
        }
        EXPECT_TRUE(message.contains(c.cause)) << message.toStdString();
        // Neither fault lies with the folder, so the message must not send the user there.
        EXPECT_FALSE(message.contains(QStringLiteral("Ordner"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("unverändert"))) << message.toStdString();
        QFile oldFile(file);
        ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(oldFile.readAll(), old);
    }
}
