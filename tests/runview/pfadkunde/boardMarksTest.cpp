// "Koordinaten" and the chosen call's outline on the maze board, and the worksheets: the board's
// picture saved with Ctrl+S, and the run printed as text.

#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/colors.h"
#include "platform/desktop/worksheet.h"
#include "platform/grid/cellMarks.h"
#include "platform/testing/testClock.h"
#include "runview/window/worksheetActions.h"
#include "tests/support/testClock.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QCheckBox *coordinatesBox(runview::RunWindow *view)
{
    for (QCheckBox *box : view->findChildren<QCheckBox *>()) {
        if (box->text() == QStringLiteral("&Koordinaten"))
            return box;
    }
    return nullptr;
}

} // namespace

using BoardMarks = PfadkundeWindow;

TEST_F(BoardMarks, NumbersAsTheCallsReadThemAndTheChosenCallsCellOutlined)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    QCheckBox *numbered = coordinatesBox(view());
    ASSERT_NE(numbered, nullptr);
    QWidget *client = window->client();
    platform::CellMarks *marks = window->Koordinaten;
    bool checked = false;
    runOpeningGates([&] {
        if (checked)
            return;
        checked = true;
        userActions::settle();
        const QImage plain = client->grab().toImage();
        numbered->click();
        userActions::settle();
        const QImage withNumbers = client->grab().toImage();

        // The innermost call stands on the exit; its numbers stand beside that cell.
        const shownView::Call call = shownView::calls(view()).back();
        const int row = call.first;
        const int col = call.second;
        EXPECT_TRUE(window->CellIs(row, col, ckExit)) << row << ", " << col;
        const QRect cell
            = window->Anzeigefeld->cellRect(col, row).translated(window->Anzeigefeld->pos());
        const QRect rowNumber = marks->rowNumberRect(row);
        const QRect colNumber = marks->columnNumberRect(col);
        EXPECT_EQ(rowNumber.center().y(), cell.center().y());
        EXPECT_EQ(colNumber.center().x(), cell.center().x());
        EXPECT_TRUE(withNumbers.copy(rowNumber) != plain.copy(rowNumber)) << "row number drawn";
        EXPECT_TRUE(withNumbers.copy(colNumber) != plain.copy(colNumber)) << "column number drawn";
        EXPECT_TRUE(withNumbers.copy(cell) == plain.copy(cell)) << "the cell itself unchanged";

        // Off again, the board is as before, pixel for pixel.
        numbered->click();
        userActions::settle();
        EXPECT_TRUE(client->grab().toImage() == plain);

        // Chosen in the list, the call's cell gets its outline.
        runview::LineList *calls = shownView::callList(view());
        const QRect line = calls->rowRect(calls->count() - 1);
        userActions::press(calls, Qt::LeftButton, line.center());
        userActions::release(calls, Qt::LeftButton, line.center());
        userActions::settle();
        EXPECT_EQ(marks->outlined(), QPoint(col, row));
        const QImage outlined = client->grab().toImage();
        EXPECT_EQ(outlined.pixelColor(cell.topLeft() + QPoint(2, 2)),
                  platform::CellMarks::outlineColor());
        // The arrow keys choose the call before, one cell back on the trail.
        QTest::keyClick(calls, Qt::Key_Up);
        const shownView::Call before = shownView::calls(view()).at(calls->count() - 2);
        EXPECT_EQ(marks->outlined(), QPoint(before.second, before.first));
    });
    ASSERT_TRUE(checked);
    // The chosen call has gone with the run: no outline and no numbers are left.
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    EXPECT_EQ(marks->outlined(), std::nullopt);
    EXPECT_FALSE(marks->isVisible());
}

// As found: the picture was the window with its buttons and check boxes, and the keyboard's
// cursor (dark blue, top left) showed in every picture and in the PDF.
TEST_F(BoardMarks, CtrlSSavesTheBoardAloneOrWithTheRunsStateAndNoCursor)
{
    window->HM11Click(window.get());
    openView();
    QTemporaryDir dir;
    // The board lacks the focus while "Ablauf" is active: its cursor is the dark blue cell.
    view()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
    const QImage grid = window->Anzeigefeld->grab().toImage();
    const QRect cursor = window->Anzeigefeld->cellRect(0, 0);
    ASSERT_EQ(grid.pixelColor(cursor.center()), platform::colors::highlight);
    const QRect board = window->Anzeigefeld->geometry();
    // The board's area with the free strips beside it where "Koordinaten" go.
    const QPoint gridAt(12, 0);
    struct Case
    {
        const char *name;
        QString kind;
        QSize size;
    };
    const Case cases[] = {
        {"Brett.png", platform::boardAloneFilter(), board.size() + QSize(12, 12)},
        {"Stand.png", platform::boardAndStateFilter(), {}},
    };
    QString openedIn;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String(c.name));
        userActions::repeatUntil([&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bild speichern"));
            openedIn = dialog->directory().absolutePath();
            dialog->selectNameFilter(c.kind);
            userActions::typeFileName(dialog, file);
            static_cast<QDialog *>(dialog)->accept();
            return true;
        });
        // The activation that follows the last dialog's close is handed over first, so that the
        // key reaches an active window.
        userActions::settle();
        view()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
        userActions::settle();
        QTest::keyClick(view(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 15000));
        const QImage saved(file);
        if (c.size.isValid())
            EXPECT_EQ(saved.size(), c.size);
        else {
            // The state beside the board as text, not the window with its controls.
            EXPECT_GT(saved.width(), board.width() + 12);
            EXPECT_NE(saved.size(), view()->size());
        }
        int differ = 0;
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                const QColor pixel = saved.pixelColor(gridAt + QPoint(x, y));
                if (cursor.contains(x, y))
                    differ += pixel != platform::colors::white;
                else
                    differ += pixel != grid.pixelColor(x, y);
            }
        }
        EXPECT_EQ(differ, 0) << "pixels unlike the grid's, or the cursor";
    }
    EXPECT_EQ(openedIn, QDir(dir.path()).absolutePath()) << "not where the user saved last";
    EXPECT_EQ(grid, window->Anzeigefeld->grab().toImage()) << "the screen's cursor went";
}

// The worksheet printed: real text with fonts, every open call, and the whole tree on request.
TEST_F(BoardMarks, APrintedWorksheetHoldsTheRunAsTextAndTheWholeTreeOverPages)
{
    for (const char *tool : {"pdffonts", "pdftotext", "pdftoppm", "pdfinfo"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            << "scripts/deps.sh installs poppler-utils";
    const auto run = [](const QString &tool, const QStringList &arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    QTemporaryDir dir;
    int openCalls = 0;
    QString atGate;
    QString wholeTree;
    const auto print = [&](bool whole, const QString &name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        EXPECT_EQ(platform::printSheet(window->Ablauf->worksheet()->sheet(whole), printer),
                  QString());
        return dir.filePath(name);
    };
    bool printed = false;
    runOpeningGates([&] {
        if (printed)
            return;
        printed = true;
        view()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
        openCalls = int(shownView::calls(view()).size());
        atGate = print(false, QStringLiteral("Tor.pdf"));
    });
    wholeTree = print(true, QStringLiteral("Baum.pdf"));
    ASSERT_GT(openCalls, 10);

    EXPECT_TRUE(run(QStringLiteral("pdffonts"), {atGate}).contains(QStringLiteral("TrueType")))
        << "no fonts: the text is pixels";
    const QString text = run(QStringLiteral("pdftotext"), {atGate, QStringLiteral("-")});
    for (const char *part : {"Wege aus dem Torvelin", "Programmtext", "Suche(Zeile, Spalte + 1)",
                             "Zähler", "erreichte Ausgänge: 1", "Aufrufe, der innerste zuletzt"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    const QRegularExpression call(QStringLiteral("Suche\\(\\d+, \\d+\\): "));
    EXPECT_EQ(int(text.count(call)), openCalls) << "every open call";
    // The board at the printer's resolution, without the dark blue cursor of the lost focus.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), atGate,
         dir.filePath("Seite")});
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("Seite*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage page(dir.filePath(pages.first()));
    int cursorPixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            cursorPixels += c.blue() > 90 && c.red() < 40 && c.green() < 40;
        }
    }
    EXPECT_EQ(cursorPixels, 0) << "the keyboard's cursor is printed";

    const QString tree = run(QStringLiteral("pdftotext"), {wholeTree, QStringLiteral("-")});
    EXPECT_TRUE(tree.contains(QStringLiteral("Aufrufbaum")));
    EXPECT_EQ(int(tree.count(call)), window->Ablauf->model().counters().calls) << "every call";
    const QString info = run(QStringLiteral("pdfinfo"), {wholeTree});
    const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_GT(pagesLine.match(info).captured(1).toInt(), 3) << "over as many pages as it needs";
}
