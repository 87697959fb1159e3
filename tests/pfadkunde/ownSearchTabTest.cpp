// The tab "Eigene Suche" of "Ablauf": its editor, files, examples and command line; the run of a
// search is tested apart.
#include "tests/support/pfadkunde/ownSearchFiles.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/ownSearchPage.h"
#include "pfadkunde/ownSearchTab.h"
#include "platform/controls/codeEditor.h"
#include "tests/support/fileFaults.h"
#include "tests/support/workFolder.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>

namespace {

// Python's own compile of the text, as a syntax check that runs none of it; empty when it passes.
QString compileProblem(const QString &source, const QString &name)
{
    // The text goes in through standard input and the name as an argument, so neither needs
    // quoting. Python puts the name into its message as the file at fault.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys; compile(sys.stdin.read(), sys.argv[1], 'exec')"),
                  name});
    // A Python that does not start must not count as a pass, so this path gives a text too; the
    // caller takes an empty string alone as success.
    if (!python.waitForStarted())
        return QStringLiteral("no /usr/bin/python3");
    python.write(source.toUtf8());
    // `sys.stdin.read()` returns only at the end of the input. With the channel left open Python
    // would go on waiting, and `waitForFinished` would run into its timeout.
    python.closeWriteChannel();
    python.waitForFinished();
    // `compile` raises on a syntax error, which ends Python with a code other than 0 and the
    // traceback on standard error.
    return python.exitCode() == 0 ? QString() : QString::fromUtf8(python.readAllStandardError());
}

// A search that would put its trail on the board at once if anything ran it.
const QByteArray MarkingSearch = "# Spur sofort\nmarkieren(1, 1)\nmelden(1, 1)\n";

} // namespace

// Adds the way to the tab to the file fixture. Tests act on `search()`, which holds text, origin
// and problem, and check what `page()` and `editor()` show of it. The tab's widgets are visible
// only after `openTab()`; the text can be read and set without it.
class OwnSearchTabs : public PfadkundeFiles
{
protected:
    // Opens "Ablauf" at the tab, as F2 and a click on the tab do.
    void openTab()
    {
        // A failed ASSERT leaves only the function it stands in. The wrapper passes the failure
        // on, so that `view()` is not used after a failed opening; callers of `openTab()` wrap it
        // for the same reason.
        ASSERT_NO_FATAL_FAILURE(openView());
        auto *tabs = view()->findChild<QTabWidget *>();
        ASSERT_NE(tabs, nullptr);
        // Looked up by its widget, so the tab may stand at any place in the row. `indexOf` gives
        // -1 for a widget that is no tab, which the next check stops.
        const int index = tabs->indexOf(page());
        ASSERT_GE(index, 0);
        EXPECT_EQ(tabs->tabText(index), QStringLiteral("Eigene Suche"));
        tabs->setCurrentIndex(index);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor()->isVisible(); }));
    }

    // Puts a file into the test's folder and returns its full path. It takes bytes, not a QString,
    // so that a test can also write text that is not valid UTF-8.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    OwnSearchTab *search() const { return window->Suche; }
    // The cast is not checked at run time: it relies on the tab's `Page()` being an OwnSearchPage.
    OwnSearchPage *page() const { return static_cast<OwnSearchPage *>(search()->Page()); }
    platform::CodeEditor *editor() const { return page()->Editor(); }
};

TEST_F(OwnSearchTabs, TheTabIsTheRunsSourceAndStartsEmptyAndUnused)
{
    // Both sides are compared as OwnSearchSource pointers, so this holds only if the window's
    // source is the tab object itself and no copy of its text.
    EXPECT_EQ(window->EigeneSuche, static_cast<OwnSearchSource *>(search()));
    EXPECT_FALSE(window->EigeneSuche->InUse());
    EXPECT_TRUE(window->EigeneSuche->Source().isEmpty());
    // The text is still empty here: being in use follows the box alone, not whether there is a
    // search to run.
    page()->UseBox()->click();
    EXPECT_TRUE(window->EigeneSuche->InUse());
}

TEST_F(OwnSearchTabs, EditsOutlastClosingAblaufAndAreAskedAboutOnOpeningAndAtTheEnd)
{
    chooseMaze();
    ASSERT_NO_FATAL_FAILURE(openTab());
    editor()->setFocus();
    QTest::keyClicks(editor(), QStringLiteral("suche(*start())"));
    // The text and its modified flag must outlive the view, so the second `openTab()` has to find
    // both as they were.
    view()->close();
    ASSERT_FALSE(view()->isVisible());
    ASSERT_NO_FATAL_FAILURE(openTab());
    EXPECT_EQ(search()->Source(), QStringLiteral("suche(*start())"));
    EXPECT_TRUE(search()->Modified());

    // "Nein" keeps the edits: no file dialog comes up.
    bool dialogShown = false;
    // Returning false keeps this looking while the message box is up and after it is answered, so
    // a file dialog that follows the "Nein" is noticed as well.
    userActions::repeatUntil([&] {
        dialogShown |= qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr;
        return false;
    });
    QString asked;
    // The answer is arranged before the trigger, since the box comes up inside that call and
    // `asked` is read right after it.
    userActions::answerMessageBox(QStringLiteral("Nein"),
                                  [&](QMessageBox *box) { asked = box->text(); });
    search()->OpenAction->trigger();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(asked,
              QStringLiteral("Die eigene Suche wurde geändert und ist nicht gespeichert. Die "
                             "Änderungen verwerfen?"));
    EXPECT_EQ(search()->Source(), QStringLiteral("suche(*start())"));

    // An example over the edits asks the same; "Nein" keeps them too.
    userActions::answerMessageBox(QStringLiteral("Nein"));
    search()->ExampleActions.at(1)->trigger();
    EXPECT_EQ(search()->Source(), QStringLiteral("suche(*start())"));

    QStringList questions;
    // The second answer is arranged only while the first box is being looked at, so "Ja" goes to
    // the first question and "Nein" to the one about the edits.
    userActions::answerMessageBox(QStringLiteral("Ja"), [&](QMessageBox *box) {
        questions << box->text();
        userActions::answerMessageBox(QStringLiteral("Nein"),
                                      [&](QMessageBox *second) { questions << second->text(); });
    });
    // Starts as true, so the false expected below can only come from `FormCloseQuery`, which gets
    // it by reference.
    bool canClose = true;
    window->FormCloseQuery(window.get(), canClose);
    EXPECT_FALSE(canClose);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[1], asked);
}

TEST_F(OwnSearchTabs, OpeningFillsTheEditorAndRunsNothing)
{
    chooseMaze();
    const QString path = write(QStringLiteral("spur.py"), MarkingSearch);
    // Leaves a mark from an earlier search. Without it the problem line would be 0 from the start,
    // and the check below would not show that opening clears it.
    search()->ShowProblem(2, 1, QStringLiteral("alt"));
    userActions::answerFileDialog(path);
    search()->OpenAction->trigger();
    EXPECT_EQ(search()->Source(), QString::fromUtf8(MarkingSearch));
    EXPECT_FALSE(search()->Modified());
    EXPECT_EQ(search()->ProblemLine(), 0) << "a new file has no marked line";
    // MarkingSearch marks just this cell, so a run would show here, in the window's state or in
    // the trail.
    EXPECT_FALSE(window->CellIs(1, 1, ckMark));
    EXPECT_EQ(state(), states::mazeReady) << "nothing ran";
    EXPECT_TRUE(trail.empty());
}

TEST_F(OwnSearchTabs, AFileThatCannotBeReadIsNamedAndTheTextStays)
{
    struct Case
    {
        const char *name;
        QByteArray bytes; // none: the file is missing
        QString cause;
    };
    // The second file is "# grüße" in Latin-1; the byte 0xFC occurs nowhere in valid UTF-8. Its
    // literal is split because a hex escape takes all hex digits that follow: the "e" would
    // otherwise become part of `\xdf`.
    const Case cases[] = {
        {"fehlt.py", {}, QStringLiteral("Die Datei gibt es nicht.")},
        {"latin1.py",
         "# gr\xfc\xdf"
         "e\n",
         QStringLiteral("nicht in UTF-8")},
    };
    start();
    search()->Document()->setPlainText(QStringLiteral("bleibt"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // For the missing file only the path is made, and nothing is written to it.
        const QString path = c.bytes.isEmpty() ? folder.filePath(name) : write(name, c.bytes);
        QString told;
        userActions::answerMessageBox(QStringLiteral("OK"),
                                      [&](QMessageBox *box) { told = box->text(); });
        EXPECT_FALSE(search()->OpenFile(path));
        // The message starts with the file's bare name, without its folder; the cause may stand
        // anywhere after that.
        EXPECT_TRUE(told.startsWith(
            QStringLiteral("»%1« lässt sich nicht als eigene Suche öffnen.").arg(name)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(c.cause)) << told.toStdString();
        EXPECT_EQ(search()->Source(), QStringLiteral("bleibt"));
    }
}

TEST_F(OwnSearchTabs, SavingWritesUtf8AndAFailedSaveKeepsTheEditsUnsaved)
{
    chooseMaze();
    // The umlauts and the ß take two bytes each in UTF-8 and one in Latin-1, so the comparison of
    // bytes below tells the encodings apart.
    const QString text = QStringLiteral("# Größe: für Schüler\nsuche(*start())\n");
    search()->Document()->setPlainText(text);
    // Named without a suffix on purpose: the save has to add ".py", and the origin then shows
    // "meine.py".
    const QString path = folder.filePath(QStringLiteral("meine"));
    userActions::answerFileDialog(path);
    search()->SaveAsAction->trigger();
    EXPECT_EQ(contentOf(path + QStringLiteral(".py")), text.toUtf8()) << "UTF-8, and the suffix";
    EXPECT_FALSE(search()->Modified());
    EXPECT_EQ(search()->Origin(), QStringLiteral("meine.py"));

    // The save above cleared the modified flag. This new edit sets it again, so that the failing
    // save has something to keep.
    search()->Document()->setPlainText(text + QStringLiteral("# mehr\n"));
    // Where no small disk can be mounted the test ends here as skipped, with the checks of the
    // successful save already made.
    SmallDisk disk(1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString full = disk.path(QStringLiteral("alt.py"));
    // Written before the disk is filled, so there is old content to lose: a save that emptied the
    // target before writing would show up below.
    writeFile(full, "alt\n");
    disk.fill();
    QString told;
    userActions::answerMessageBox(QStringLiteral("OK"),
                                  [&](QMessageBox *box) { told = box->text(); });
    EXPECT_FALSE(search()->SaveFile(full));
    EXPECT_TRUE(told.contains(QStringLiteral("»alt.py« speichern"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Der Datenträger ist voll"))) << told.toStdString();
    EXPECT_EQ(contentOf(full), QByteArray("alt\n"));
    EXPECT_TRUE(search()->Modified());
    // A failed save does not move the search to the new name; it still belongs to the file last
    // saved.
    EXPECT_EQ(search()->Origin(), QStringLiteral("meine.py"));
}

TEST_F(OwnSearchTabs, EveryShippedExampleLoadsAndCompiles)
{
    start();
    ASSERT_EQ(search()->ExampleActions.size(), 7);
    EXPECT_EQ(search()->ExampleActions.first()->text(), QStringLiteral("Vorlage"));
    // `std::as_const` keeps the range-for from detaching, and so copying, the shared list.
    for (QAction *example : std::as_const(search()->ExampleActions)) {
        SCOPED_TRACE(example->text().toStdString());
        example->trigger();
        EXPECT_EQ(search()->Origin(), QStringLiteral("Beispiel »%1«").arg(example->text()));
        // The loop depends on this as well: an example loaded over edits would ask first, and no
        // answer is arranged here.
        EXPECT_FALSE(search()->Modified());
        EXPECT_FALSE(search()->Source().isEmpty());
        // Compared with an empty string instead of tested for emptiness, so that a failure prints
        // Python's own message.
        EXPECT_EQ(compileProblem(search()->Source(), example->text()), QString());
    }
    // Entry 0 is the template and entry 1 the model solution of the maze; other tests here rely on
    // that order when they take `at(1)`.
    search()->ExampleActions.at(1)->trigger();
    EXPECT_EQ(search()->Source(), ownSearchFiles::mazeModel());
}

TEST_F(OwnSearchTabs, ScreenReadersReadTheEditorsNameAndTextAndTheMarkedLineShows)
{
    chooseMaze();
    ASSERT_NO_FATAL_FAILURE(openTab());
    // Gives the editor a text of more than seven lines, so that the line marked below exists.
    search()->ExampleActions.at(1)->trigger();
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(editor());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::EditableText);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Eigene Suche"));
    EXPECT_TRUE(access->text(QAccessible::Description).contains(QStringLiteral("Strg+Tab")));
    ASSERT_NE(access->textInterface(), nullptr);
    QAccessibleTextInterface *text = access->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), search()->Source());

    const QString message = QStringLiteral("Fehler in Zeile 7: NameError");
    search()->ShowProblem(7, 5, message);
    EXPECT_EQ(editor()->problemLine(), 7);
    EXPECT_EQ(editor()->textCursor().blockNumber(), 6) << "the cursor is on the line named";
    EXPECT_EQ(editor()->textCursor().positionInBlock(), 4);
    EXPECT_TRUE(page()->ProblemLabel()->isVisible());
    EXPECT_EQ(page()->ProblemLabel()->text(), message);
    // The line's background shows the mark, to the left of its text too.
    userActions::settle();
    // `cursorRect()` is in viewport coordinates, which is why the viewport is grabbed and not the
    // whole editor. `ShowProblem` has put the cursor on the marked line, so this is that line's
    // height and place.
    const QRect line = editor()->cursorRect();
    const QImage shown = editor()->viewport()->grab().toImage();
    // Taken three pixels from the right edge, where a short line has only background and no
    // letters.
    const QColor marked = shown.pixelColor(editor()->viewport()->width() - 3, line.center().y());
    EXPECT_GT(marked.red(), marked.green() + 30) << "a reddish background on the line";
    const QColor other = shown.pixelColor(editor()->viewport()->width() - 3,
                                          line.center().y() + 3 * line.height());
    EXPECT_EQ(other.red(), other.green()) << "no mark on the other lines";

    search()->ClearProblem();
    EXPECT_EQ(editor()->problemLine(), 0);
    EXPECT_FALSE(page()->ProblemLabel()->isVisible());
}

TEST_F(OwnSearchTabs, TabIndentsByFourBlanksAndCtrlTabLeavesTheEditor)
{
    chooseMaze();
    ASSERT_NO_FATAL_FAILURE(openTab());
    // Keyboard focus needs an active window, and the keys typed below go to whatever has the
    // focus; hence both waits.
    view()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
    editor()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor()->hasFocus(); }));
    userActions::typeKey(Qt::Key_Tab);
    userActions::typeKey(Qt::Key_P);
    userActions::typeKey(Qt::Key_Tab);
    // Tab fills up to the next multiple of four: from column 0 it adds four blanks, "p" then ends
    // at column 5, and the second Tab adds three to reach 8.
    EXPECT_EQ(search()->Source(), QStringLiteral("    p   "));
    // Takes the blanks from the start of the line, wherever the cursor is; the three behind "p"
    // stay.
    userActions::typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(search()->Source(), QStringLiteral("p   ")) << "Shift+Tab takes four blanks back";
    EXPECT_TRUE(editor()->hasFocus());

    userActions::typeKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(editor()->hasFocus());
    EXPECT_EQ(QApplication::focusWidget()->window(), view()) << "the focus stays in Ablauf";
    EXPECT_EQ(QApplication::focusWidget()->parentWidget()->parentWidget(), page())
        << "to the next control of the tab";
    // Pressed in the neighbouring control, where Shift+Tab moves the focus; inside the editor the
    // same keys take back an indent.
    userActions::typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editor()->hasFocus()) << "Shift+Tab comes back";
    userActions::typeKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), page()->UseBox()) << "Ctrl+Shift+Tab goes back";
    // None of the keys that moved the focus changed the text.
    EXPECT_EQ(search()->Source(), QStringLiteral("p   "));
}

// The files named on the command line: the search alone, or with a maze in either order.
enum class StartFiles { searchAlone, searchFirst, mazeFirst };

// The same fixture with a parameter, so that the test below runs once for each way of naming the
// files.
class OwnSearchStart : public OwnSearchTabs, public testing::WithParamInterface<StartFiles>
{
};

TEST_P(OwnSearchStart, APythonFileOnTheCommandLineIsLoadedAndTickedInTheMazeMode)
{
    const QString py = write(QStringLiteral("suche.py"), MarkingSearch);
    // After the heading line the rows count from 0, so in "#S.A#" the exit A is cell (1, 3), which
    // is checked below.
    const QString maze
        = write(QStringLiteral("klein.labyrinth"), "Torvelin-Labyrinth 1\n#####\n#S.A#\n#####\n");
    const StartFiles files = GetParam();
    // Named before the window is shown, as at a program start. The files take effect only after
    // `start()`, so the test waits until the search is in use.
    OpenAtStart(*window,
                files == StartFiles::searchAlone       ? QStringList {py}
                    : files == StartFiles::searchFirst ? QStringList {py, maze}
                                                       : QStringList {maze, py});
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return search()->InUse(); }));
    EXPECT_EQ(ActiveDemo, dmMaze);
    EXPECT_EQ(state(), states::mazeReady) << "nothing ran";
    EXPECT_EQ(search()->Source(), QString::fromUtf8(MarkingSearch));
    EXPECT_EQ(search()->Origin(), QStringLiteral("suche.py"));
    // Checks both ways: with the search alone the cell must not be an exit, so an exit here really
    // comes from the maze file.
    EXPECT_EQ(window->CellIs(1, 3, ckExit), files != StartFiles::searchAlone)
        << "the maze of the command line";
    EXPECT_FALSE(window->CellIs(1, 1, ckMark));
}

// GoogleTest puts this name behind the test's own, so it has to be unique and made of letters,
// digits and underscores.
std::string startFilesName(const testing::TestParamInfo<StartFiles> &info)
{
    switch (info.param) {
    case StartFiles::searchAlone:
        return "searchAlone";
    case StartFiles::searchFirst:
        return "searchFirst";
    // Leaves the switch for the return below it, so that the function gives a name on every path.
    case StartFiles::mazeFirst:
        break;
    }
    return "mazeFirst";
}

INSTANTIATE_TEST_SUITE_P(CommandLine, OwnSearchStart,
                         testing::Values(StartFiles::searchAlone, StartFiles::searchFirst,
                                         StartFiles::mazeFirst),
                         startFilesName);

TEST(OwnSearchHelp, TheHelpShowsTheTemplateAsShipped)
{
    const QString html = QString::fromUtf8(contentOf(QStringLiteral("Torvelin.HLP")));
    // The lazy group ends at the first closing tag, and the option lets the dot run across line
    // ends. `match` then takes the first Python block of the help.
    static const QRegularExpression python(QStringLiteral("<pre class=\"python\">(.*?)</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch shown = python.match(html);
    ASSERT_TRUE(shown.hasMatch());
    const QString shipped = QString::fromUtf8(contentOf(QStringLiteral("Suchen/vorlage.py")));
    // The file's opening comment lists the functions, which the help shows as a table.
    const qsizetype code = shipped.indexOf(QStringLiteral("\ndef "));
    // Without a "def" at the start of a line the index would be -1, and `mid` would return the
    // whole file.
    ASSERT_GE(code, 0);
    // The help's HTML is compared undecoded, so a character written there as an entity would
    // differ. Trimming drops the line end found before "def" and those at the file's end.
    EXPECT_EQ(shown.captured(1) + QLatin1Char('\n'),
              shipped.mid(code).trimmed() + QLatin1Char('\n'));
}
