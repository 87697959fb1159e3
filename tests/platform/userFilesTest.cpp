// The user's files: saved whole or not at all with the real cause in German, read only when
// regular and never waited on, and settings that a pipe in their place cannot hold up.
#include "platform/boxes/quotedText.h"
#include "platform/files/regularFile.h"
#include "platform/files/savedFile.h"
#include "platform/files/settings.h"
#include "tests/support/fileFaults.h"
#include "tests/support/workFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lists the names of plain files in a folder, folders themselves left out. Hidden brings in dot
// files and System brings in pipes, so a leftover under either form still shows. QDir sorts by
// name unless told otherwise, and the comparison with a fixed list relies on that.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Long enough to be more than the room a small disk has left.
QByteArray manyBytes(int size)
{
    QByteArray bytes(size, '.');
    for (int i = 0; i < size; i += 25)
        bytes[i] = '\n';
    return bytes;
}

} // namespace

TEST(SavedFile, AFullDiskIsToldAndTheOldFileStaysByteForByte)
{
    struct Case
    {
        // Shown by SCOPED_TRACE when a check fails, as are the same fields in the tables further
        // down.
        const char *what;
        qint64 leaveFree;
        int newSize;
    };
    // As found: a maze saved onto a disk filled to the last byte, and a picture of 27 KB with 16
    // KB left.
    const Case cases[] = {{"nothing free", 0, 400}, {"16 KB free", 16 * 1024, 27 * 1024}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own disk, so the filling and the old file of one do not reach the
        // next. A skip leaves the whole test, not just this case.
        SmallDisk disk(1024);
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString old = disk.path(QStringLiteral("old.labyrinth"));
        const QByteArray before = "Torvelin-Labyrinth 1\nS.A\n";
        // The old file has to be written before the disk is filled, while there is still room for
        // it.
        writeFile(old, before);
        disk.fill(c.leaveFree);

        // In the second case 27 * 1024 = 27648 bytes meet 16384 free ones, so a write can get well
        // under way before the room runs out.
        const QString message = platform::saveFile(old, manyBytes(c.newSize));
        EXPECT_TRUE(message.contains(QStringLiteral("Der Datenträger ist voll")))
            << message.toStdString();
        EXPECT_EQ(contentOf(old), before);
        // The whole list is compared, so a temporary file under any other name would fail the
        // check too.
        EXPECT_EQ(filesIn(disk.path(QString())),
                  (QStringList {QStringLiteral("Füllung"), QStringLiteral("old.labyrinth")}))
            << "nothing half-written is left beside it";
    }
}

TEST(SavedFile, EachCauseIsNamed)
{
    SmallDisk disk(1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // Folders on the small disk: everyone may write into its top, no one into "gesperrt".
    const QString locked = disk.path(QStringLiteral("gesperrt"));
    ASSERT_TRUE(QDir().mkdir(locked));
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    const QString readOnly = disk.path(QStringLiteral("nur-lesen.png"));
    // The content goes in before the write right is taken away. It is compared again after the
    // loop.
    writeFile(readOnly, "alt");
    ::chmod(QFile::encodeName(readOnly).constData(), 0444);
    const QString pipe = disk.path(QStringLiteral("pipe.png"));
    // Opening a pipe for writing normally blocks until someone reads from it, so a save that
    // simply opened its target would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    ASSERT_TRUE(QDir().mkdir(disk.path(QStringLiteral("ordner.png"))));

    struct Case
    {
        const char *what;
        QString path;
        QString cause;
    };
    // The expected texts name a file by its bare name but a folder by its full path. For
    // "fehlt/neu.png" the missing folder is the cause, not the file.
    const Case cases[] = {
        {"a read-only file in a folder one may write", readOnly,
         QStringLiteral("Die Datei »nur-lesen.png« ist schreibgeschützt.")},
        {"a new file in a folder one may not write", locked + QStringLiteral("/neu.png"),
         QStringLiteral("Es fehlt das Recht zum Schreiben in den Ordner »%1«.").arg(locked)},
        {"a folder that does not exist", disk.path(QStringLiteral("fehlt/neu.png")),
         QStringLiteral("Den Ordner »%1« gibt es nicht.").arg(disk.path(QStringLiteral("fehlt")))},
        {"a folder in the file's place", disk.path(QStringLiteral("ordner.png")),
         QStringLiteral("»ordner.png« ist ein Ordner.")},
        {"a pipe in the file's place, which is not opened", pipe,
         QStringLiteral("»pipe.png« ist keine gewöhnliche Datei, sondern eine Pipe oder ein "
                        "Gerät.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PipeRelease release(pipe, 3000);
        QString message;
        {
            // The inner block ends this object's life right after the save, so the checks below
            // run without it. Permission bits such as 0444 and 0555 do not hold back root.
            const AsOtherUser user;
            message = platform::saveFile(c.path, "neu");
        }
        EXPECT_EQ(message, c.cause);
        EXPECT_FALSE(release.released()) << "the save waited on the pipe";
    }
    EXPECT_EQ(contentOf(readOnly), QByteArray("alt"));
    // "gesperrt" and "ordner.png" are folders and are not counted. A "neu.png" or a temporary file
    // in the top folder would make it three.
    EXPECT_EQ(filesIn(disk.path(QString())).size(), 2) << "the read-only file and the pipe";
}

TEST(SavedFile, ReplacesAFileKeepingItsRightsAndTheLinkToIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Blatt.png"));
    writeFile(file, "alt");
    ::chmod(QFile::encodeName(file).constData(), 0640);
    const QString link = dir.filePath(QStringLiteral("Verweis.png"));
    ASSERT_TRUE(QFile::link(file, link));

    // The save goes through the link, while the content and the rights are checked on the file it
    // points to.
    EXPECT_EQ(platform::saveFile(link, "neu"), QString());
    EXPECT_EQ(contentOf(file), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    using Status = struct stat;
    Status status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    // The mask drops the file type bits: 0100640 & 07777 gives 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(dir.path()).size(), 2);
}

TEST(RegularFile, OnlyARegularFileIsReadAndNothingWaits)
{
    WorkFolder folder;
    folder.write(QStringLiteral("klein"), "Inhalt");
    // One byte more than the limit of 100 passed to the reader below, so this is the smallest file
    // that counts as too large.
    folder.write(QStringLiteral("groß"), QByteArray(101, 'x'));
    folder.makeFolder(QStringLiteral("ordner"));
    folder.makePipe(QStringLiteral("pipe"));
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("pipe")),
                            folder.path(QStringLiteral("verweis-auf-pipe"))));
    // Reading /dev/zero never comes to an end, so the link has to be judged by what it points to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.path(QStringLiteral("null"))));
    using platform::ReadProblem;
    struct Case
    {
        const char *name;
        ReadProblem problem;
    };
    // "klein/fehlt" goes through a regular file as if it were a folder. The system reports that
    // differently from a missing name, yet it counts as Missing as well.
    const Case cases[] = {
        {"klein", ReadProblem::None},    {"fehlt", ReadProblem::Missing},
        {"groß", ReadProblem::TooLarge}, {"ordner", ReadProblem::NotAFile},
        {"pipe", ReadProblem::NotAFile}, {"verweis-auf-pipe", ReadProblem::NotAFile},
        {"null", ReadProblem::NotAFile}, {"klein/fehlt", ReadProblem::Missing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PipeRelease release(folder.path(QStringLiteral("pipe")), 3000);
        const platform::RegularFile file
            = platform::readRegularFile(folder.path(QString::fromUtf8(c.name)), 100);
        EXPECT_EQ(file.problem, c.problem);
        // A refused file hands over no bytes, not even the first 100 of "groß".
        EXPECT_EQ(file.bytes, c.problem == ReadProblem::None ? QByteArray("Inhalt") : QByteArray());
        EXPECT_FALSE(release.released()) << "the reader waited on the pipe";
    }
    EXPECT_EQ(platform::readProblemText(ReadProblem::NotAFile),
              QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder "
                             "ein Gerät."));
}

TEST(Settings, APipeInPlaceOfTheFileHoldsNothingUpAndIsLeftAlone)
{
    const QString key = QStringLiteral("Zoom/PipeTest");
    const QString file = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    // The test works on the settings file that QSettings really uses, so its state is remembered
    // here and put back below. It must be removed first because mkfifo fails on an existing path.
    const bool existed = QFile::exists(file);
    const QByteArray before = contentOf(file);
    QFile::remove(file);
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    {
        const PipeRelease release(file, 3000);
        EXPECT_EQ(platform::storedSetting(key, 100).toInt(), 100);
        // 150 differs from the fallback of 100, so a value that had been kept would show in the
        // next read.
        platform::storeSetting(key, 150);
        EXPECT_EQ(platform::storedSetting(key, 100).toInt(), 100) << "nothing is kept";
        EXPECT_FALSE(release.released()) << "the settings waited on the pipe";
    }
    QFileInfo pipe(file);
    EXPECT_FALSE(pipe.isFile()) << "the pipe is left as it was";
    // The pipe has to go before the old content is written back to the same path. If there was no
    // file before, none is created here.
    QFile::remove(file);
    if (existed)
        writeFile(file, before);

    platform::storeSetting(key, 150);
    EXPECT_EQ(platform::storedSetting(key, 100).toInt(), 150) << "a regular file works again";
    // Takes the test's own key out of the restored settings again.
    QSettings().remove(key);
}

TEST(QuotedText, CutsTheMiddleOfALongTextAndShowsControlCharacters)
{
    EXPECT_EQ(platform::quotedText(QStringLiteral("kurz.labyrinth")),
              QStringLiteral("kurz.labyrinth"));
    // 60001 characters, of which just the last is a 2, so the ending "1112" can come from nowhere
    // but the true end of the text.
    const QString cut
        = platform::quotedText(QString(60000, QLatin1Char('1')) + QStringLiteral("2"));
    EXPECT_EQ(cut.size(), platform::mostQuotedCharacters);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("111"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral("1112"))) << "the end, a file's extension, stays";
    EXPECT_TRUE(cut.contains(QChar(0x2026)));
    // The length of 5 is needed because the text holds a zero byte, where fromUtf8 would otherwise
    // stop. Each control character becomes one U+FFFD.
    EXPECT_EQ(platform::quotedText(QString::fromUtf8("a\nb\0c", 5)),
              QString::fromUtf8("a\uFFFDb\uFFFDc"));
    // Forty emoji of two UTF-16 units each: no half of one at either side of the cut.
    QString faces;
    for (int i = 0; i < 40; ++i)
        faces += QString::fromUcs4(U"\U0001F600", 1);
    const QString cutFaces = platform::quotedText(faces);
    // At most, not exactly as above: keeping the pairs whole can leave the result shorter than the
    // limit.
    EXPECT_LE(cutFaces.size(), platform::mostQuotedCharacters);
    EXPECT_FALSE(cutFaces.front().isLowSurrogate());
    EXPECT_FALSE(cutFaces.back().isHighSurrogate());
    // The unit just before the ellipsis must not be the first half of a pair whose second half was
    // cut away.
    EXPECT_FALSE(cutFaces.at(cutFaces.indexOf(QChar(0x2026)) - 1).isHighSurrogate());
}
