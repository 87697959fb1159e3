// Opening and saving own mazes through the file dialog, the command line, failed saves and bad
// files, and the question before unsaved edits are lost.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/ownMaze.h"
#include "tests/support/fileFaults.h"
#include "tests/support/workFolder.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files are looked at as a user without the right to write into a read-only folder; root has
// that right anywhere, so a test run as root gives it up for the file system while it lives.
class WithoutWriteRight
{
public:
    explicit WithoutWriteRight(const QString &folder) : m_folder(folder)
    {
        // Reading and entering stay allowed, also for others, so that the old file can still be
        // read after the change of user below. Only creating, replacing or removing entries is
        // barred.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // setfsuid changes the identity for file access only. The effective user stays root, so
        // the destructor's test gives the same answer and the way back is open.
        if (geteuid() == 0)
            setfsuid(65534);
    }
    ~WithoutWriteRight()
    {
        // The identity comes back first: only a folder's owner or root may change its rights, so
        // the next step would fail for the other user.
        if (geteuid() == 0)
            setfsuid(0);
        // Sets a fixed set of rights and not the ones found before. The owner needs the write
        // right again so that the folder can be emptied and removed.
        QFile::setPermissions(
            m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    // Kept because the destructor has to give the rights back to the same folder.
    QString m_folder;
};

} // namespace

class MazeFiles : public PfadkundeFiles
{
protected:
    // Joins the cells row by row without separators, so a whole board can be kept and compared as
    // one string of 336 signs.
    QString boardText() const
    {
        QString text;
        for (int row = 0; row < BoardRows; ++row) {
            for (int col = 0; col < BoardCols; ++col)
                text += window->Anzeigefeld->cell(col, row);
        }
        return text;
    }

    // A failed ASSERT leaves only this helper; the test that called it carries on. The file is
    // closed on return, so its bytes are there for the next step.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    OwnMaze *maze() const { return window->Labyrinth; }
};

TEST_F(MazeFiles, SavedAndOpenedAgainTheMazeHasTheSameCells)
{
    chooseMaze();
    maze()->EditAction->trigger();
    maze()->Editor->SetCellTo(6, 9, ckWall);
    maze()->Editor->SetCellTo(0, 0, ckExit);
    maze()->Editor->SetCellTo(2, 2, ckStart);
    // Taken before saving, as the measure for both the file's bytes and the maze opened again.
    const MazeLayout edited = maze()->Editor->Layout();
    // Given without an extension on purpose, to see it added.
    const QString path = folder.filePath(QStringLiteral("eigenes"));
    QString caption;
    // Prepared before the action is triggered, because the dialog has to be answered while trigger
    // is running.
    userActions::answerFileDialog(path, &caption);
    maze()->SaveAsAction->trigger();
    EXPECT_EQ(caption, QStringLiteral("Labyrinth speichern"));
    const QString saved = path + QStringLiteral(".labyrinth");
    ASSERT_TRUE(QFile::exists(saved)) << "the dialog adds the extension";
    EXPECT_EQ(contentOf(saved), WriteMazeFile(edited));
    EXPECT_FALSE(maze()->Modified());

    // The edits have just been saved, so going back to the original needs no answer to a question.
    // It also makes sure that the cells checked at the end come from the file.
    maze()->OriginalAction->trigger();
    maze()->EditAction->trigger();
    userActions::answerFileDialog(saved);
    maze()->OpenAction->trigger();
    EXPECT_EQ(maze()->Current(), edited);
    // Editing was switched on before the file was opened; opening ends it and leaves the maze
    // ready to run.
    EXPECT_EQ(state(), states::mazeReady);
    EXPECT_TRUE(window->CellIs(2, 2, ckStart));
    EXPECT_TRUE(window->CellIs(0, 0, ckExit));
}

TEST_F(MazeFiles, AFailedSaveSaysSoAndLeavesTheOldFileAsItWas)
{
    chooseMaze();
    const QString path = folder.filePath(QStringLiteral("alt.labyrinth"));
    const QByteArray old = "Torvelin-Labyrinth 1\nS.A\n";
    write(QStringLiteral("alt.labyrinth"), old);
    maze()->EditAction->trigger();
    maze()->Editor->SetCellTo(6, 9, ckWall);

    QString told;
    // The box comes up inside SaveFile, so its answer has to wait ready, and told must outlive the
    // call.
    userActions::answerMessageBox(QStringLiteral("OK"),
                                  [&](QMessageBox *box) { told = box->text(); });
    {
        // Lives for this block only, so the folder has its rights back before the checks below
        // look into it.
        const WithoutWriteRight readOnly(folder.path());
        EXPECT_FALSE(maze()->SaveFile(path));
    }
    EXPECT_TRUE(told.contains(QStringLiteral("»alt.labyrinth« speichern"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Recht zum Schreiben"))) << told.toStdString();
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {"alt.labyrinth"})
        << "no half-written file is left beside it";
    EXPECT_TRUE(maze()->Modified()) << "the edit is still unsaved";
}

// As found: "Speichern unter …" onto a full disk showed nothing, left a file of 0 bytes and
// counted as done, so that the end asked no more about the edits; a read-only file was blamed on
// the folder.
TEST_F(MazeFiles, ASaveThatFailsNamesTheCauseKeepsTheOldFileAndTheEditsUnsaved)
{
    struct Case
    {
        const char *what;
        // Chooses the obstacle: true fills the disk, false takes the write right from the file.
        bool full;
        QString cause;
    };
    const Case cases[] = {
        {"disk full", true, QStringLiteral("Der Datenträger ist voll")},
        {"read-only file", false,
         QStringLiteral("Die Datei »old.labyrinth« ist schreibgeschützt.")},
    };
    chooseMaze();
    maze()->EditAction->trigger();
    maze()->Editor->SetCellTo(6, 9, ckWall);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new disk for each case, so the full one cannot spoil the case after it.
        SmallDisk disk(1024);
        // GTEST_SKIP leaves the whole test, so the question about closing further down is not
        // checked either.
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString path = disk.path(QStringLiteral("old.labyrinth"));
        const QByteArray old = "Torvelin-Labyrinth 1\nS.A\n";
        // The old file has to be written before the disk is filled or the right is taken away;
        // afterwards it could no longer be made this way.
        writeFile(path, old);
        if (c.full)
            disk.fill();
        else
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);

        QString told;
        userActions::answerMessageBox(QStringLiteral("OK"),
                                      [&](QMessageBox *box) { told = box->text(); });
        {
            // Root may write a read-only file; a user may not.
            std::optional<AsOtherUser> user;
            // The optional lets the change of user happen in one case only and still end with the
            // block, before the checks read the file.
            if (!c.full)
                user.emplace();
            // As "Speichern unter …" does once the dialog has asked about replacing the file.
            EXPECT_FALSE(maze()->SaveFile(path));
        }
        EXPECT_TRUE(told.contains(QStringLiteral("»old.labyrinth« speichern")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(c.cause)) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Ordner"))) << told.toStdString();
        EXPECT_EQ(contentOf(path), old);
        EXPECT_TRUE(maze()->Modified()) << "the edit is still unsaved";
    }
    QStringList questions;
    // The second answer is prepared only once the first box is up. Prepared side by side, the two
    // could not be told apart by the order of the boxes.
    userActions::answerMessageBox(QStringLiteral("Ja"), [&](QMessageBox *) {
        userActions::answerMessageBox(QStringLiteral("Nein"),
                                      [&](QMessageBox *second) { questions << second->text(); });
    });
    // Starts as true, so that false afterwards can only come from the query itself.
    bool canClose = true;
    window->FormCloseQuery(window.get(), canClose);
    EXPECT_FALSE(canClose) << "the end asks about the edits";
    EXPECT_EQ(questions.size(), 1);
}

// As found: a named pipe opened as a maze, by "Öffnen …" or on the command line, blocked the
// program in open() until a writer came.
TEST_F(MazeFiles, APipeIsRefusedAtOnceAndTheBoardStays)
{
    const QString pipe = folder.filePath(QStringLiteral("x.labyrinth"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Set up before the first attempt to open the pipe, so that a program stuck on it is let go
    // and the test can end. released() tells at the end whether that was needed.
    const PipeRelease release(pipe, 5000);
    QStringList told;
    const auto tell = [&](QMessageBox *box) { told << box->text(); };

    userActions::answerMessageBox(QStringLiteral("OK"), tell);
    // Called before the window is shown: the path is only remembered here, and the refusal comes
    // after the About box.
    maze()->OpenAtStart(pipe);
    answerAbout();
    window->show();
    // Waits for both the maze on the board and the message, as the snapshot below is of use only
    // once the first attempt is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveDemo == dmMaze && !told.isEmpty(); }));
    const QString before = boardText();
    // An answer serves one box, so the second attempt needs its own.
    userActions::answerMessageBox(QStringLiteral("OK"), tell);
    userActions::answerFileDialog(pipe);
    maze()->OpenAction->trigger();

    // One message for each way in: the first from the start, the second from the dialog.
    ASSERT_EQ(told.size(), 2);
    // as_const keeps the range loop from detaching the Qt list, which would copy it.
    for (const QString &text : std::as_const(told)) {
        EXPECT_EQ(text,
                  QStringLiteral("»x.labyrinth« lässt sich nicht als Labyrinth öffnen.\n\n"
                                 "Das ist keine gewöhnliche Datei, sondern ein Ordner, eine "
                                 "Pipe oder ein Gerät."));
    }
    EXPECT_FALSE(release.released()) << "the program waited on the pipe";
    EXPECT_EQ(boardText(), before);
    EXPECT_FALSE(maze()->InUse());
}

TEST_F(MazeFiles, AMazeWithoutStartIsNotSaved)
{
    chooseMaze();
    maze()->EditAction->trigger();
    // Clearing turns the start into a wall as well, and the file reader demands exactly one, so a
    // saved file could not be opened again.
    maze()->ClearAction->trigger();
    userActions::answerMessageBox(QStringLiteral("OK"));
    EXPECT_FALSE(maze()->SaveFile(folder.filePath(QStringLiteral("leer.labyrinth"))));
    // The refusal must come before the file is created, not leave an empty one behind.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("leer.labyrinth"))));
}

TEST_F(MazeFiles, ABadFileNamesLineAndColumnAndTheBoardStaysUntouched)
{
    chooseMaze();
    write(QStringLiteral("kaputt.labyrinth"), "Torvelin-Labyrinth 1\n####\n#S.x#\n");
    const QString before = boardText();
    QString told;
    userActions::answerMessageBox(QStringLiteral("OK"),
                                  [&](QMessageBox *box) { told = box->text(); });
    userActions::answerFileDialog(folder.filePath(QStringLiteral("kaputt.labyrinth")));
    maze()->OpenAction->trigger();
    EXPECT_TRUE(told.contains(QStringLiteral("»kaputt.labyrinth«"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Zeile 3, Spalte 4: unbekanntes Zeichen »x«")))
        << told.toStdString();
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(state(), states::mazeReady);
    EXPECT_FALSE(maze()->InUse());
}

TEST_F(MazeFiles, UnsavedEditsAskBeforeOpeningAndClosing)
{
    chooseMaze();
    maze()->EditAction->trigger();
    maze()->Editor->SetCellTo(6, 9, ckWall);
    const QString before = boardText();

    // "Nein" keeps the edits: no file dialog comes up.
    bool dialogShown = false;
    userActions::repeatUntil([&] {
        // The callback returns false so that it goes on watching, and |= keeps one sighting even
        // if the dialog is gone at the next look.
        dialogShown |= qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr;
        return false;
    });
    userActions::answerMessageBox(QStringLiteral("Nein"));
    maze()->OpenAction->trigger();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(boardText(), before);
    EXPECT_TRUE(maze()->Modified());

    // Closing asks the program's question, then about the edits; "Nein" there keeps it open.
    QStringList questions;
    // The first box is the program's own question. Its callback prepares "Nein" for the second,
    // about the edits, so the answers follow the order of the boxes.
    userActions::answerMessageBox(QStringLiteral("Ja"), [&](QMessageBox *box) {
        questions << box->text();
        userActions::answerMessageBox(QStringLiteral("Nein"),
                                      [&](QMessageBox *second) { questions << second->text(); });
    });
    bool canClose = true;
    window->FormCloseQuery(window.get(), canClose);
    EXPECT_FALSE(canClose);
    // ASSERT and not EXPECT, because the lines below index into the list and would run past its
    // end if a question were missing.
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0], QStringLiteral("  Mit <Ja> können Sie das Programm beenden ...  "));
    EXPECT_TRUE(questions[1].contains(QStringLiteral("nicht gespeichert")));
}

TEST_F(MazeFiles, AFileOnTheCommandLineIsOnTheBoardAfterTheAboutBox)
{
    write(QStringLiteral("klein.labyrinth"), "Torvelin-Labyrinth 1\n#####\n#S.A#\n#####\n");
    // Given before start, so the file has to wait until the About box is closed.
    maze()->OpenAtStart(folder.filePath(QStringLiteral("klein.labyrinth")));
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveDemo == dmMaze; }));
    EXPECT_EQ(state(), states::mazeReady);
    // Rows count from 0 after the header: "#S.A#" is row 1, with S in column 1 and A in column 3.
    EXPECT_TRUE(window->CellIs(1, 1, ckStart));
    EXPECT_TRUE(window->CellIs(1, 3, ckExit));
    EXPECT_TRUE(window->CellIs(6, 8, ckWall)) << "missing rows are walls";
}
