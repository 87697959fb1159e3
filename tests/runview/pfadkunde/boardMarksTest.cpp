// "Koordinaten" and the chosen call's outline on the maze board, and the worksheet picture of the
// board and "Ablauf" saved with Ctrl+S.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/grid/cellMarks.h"
#include "platform/testing/testClock.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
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

TEST_F(BoardMarks, CtrlSSavesTheBoardAndAblaufIntoOnePng)
{
    window->HM11Click(window.get());
    openView();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Blatt.png"));
    bool dialogSeen = false;
    userActions::repeatUntil([&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        dialogSeen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bild speichern"));
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    const QImage grid = window->Anzeigefeld->grab().toImage();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }));
    EXPECT_TRUE(dialogSeen);
    const QImage saved(file);
    const QRect board = window->Anzeigefeld->geometry();
    EXPECT_GE(saved.width(), board.width() + view()->width());
    EXPECT_GE(saved.height(), std::max(board.height(), view()->height()));
    // The board's grid lies in the picture as on the screen.
    int differ = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x)
            differ += saved.pixel(12 + x, y) != grid.pixel(x, y);
    }
    EXPECT_EQ(differ, 0) << "pixels unlike the grid's";
}
