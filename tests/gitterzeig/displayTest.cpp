// The window at the start, the output of the maze and the button that allows it only once.
#include "tests/gitterzeig/shownWindow.h"

#include "platform/controls/colors.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace colors = platform::colors;

namespace {

// True when every pixel of `area` in the grid's picture has the window colour.
bool isBlank(const QImage &picture, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) != colors::window)
                return false;
        }
    }
    return true;
}

// The darkest grey level in `area`, 0 for black ink and 255 for none.
int darkest(const QImage &picture, const QRect &area)
{
    int level = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            level = std::min(level, qGray(picture.pixel(x, y)));
    }
    return level;
}

// How much more ink lies in the right half of `area` than in its left half.
int inkBalance(const QImage &picture, const QRect &area)
{
    int balance = 0;
    const int middle = area.center().x();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int ink = 255 - qGray(picture.pixel(x, y));
            balance += x > middle ? ink : x < middle ? -ink : 0;
        }
    }
    return balance;
}

} // namespace

TEST_F(ShownWindow, OpensAsDesigned)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("  Ausgabe eines Torvelins auf Bildschirm"));
    EXPECT_EQ(window.clientSize(), QSize(390 - 8, 455 - 8 - 19));
    EXPECT_EQ(window.client()->palette().color(QPalette::Window), colors::maroon);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 2);

    EXPECT_EQ(window.Ausgabefeld->geometry(), QRect(8, 8, 366, 377));
    EXPECT_EQ(window.Ausgabefeld->cellRect(11, 11), QRect(330, 330, 30, 30));
    EXPECT_EQ(window.Schaltleiste->geometry(), QRect(0, 428 - 30, 382, 30));
    EXPECT_EQ(window.Schaltleiste->color(), colors::maroon);
    EXPECT_TRUE(window.Schaltleiste->caption().isEmpty());
    EXPECT_EQ(window.btnAusgeben->geometry(), QRect(30, 4, 125, 25));
    EXPECT_EQ(window.btnBeenden->geometry(), QRect(208, 4, 125, 25));
    EXPECT_EQ(window.btnAusgeben->text(), QStringLiteral("Ausgeben"));
    EXPECT_EQ(window.btnBeenden->text(), QStringLiteral("Beenden"));
    EXPECT_TRUE(window.btnAusgeben->font().bold());
    EXPECT_EQ(window.btnBeenden->font().pixelSize(), 11);
}

TEST_F(ShownWindow, StartsWithAnEmptyGridThatHasTheFocus)
{
    EXPECT_EQ(QApplication::focusWidget(), window.Ausgabefeld);
    EXPECT_TRUE(window.btnAusgeben->isEnabled());
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 12; ++r)
            EXPECT_TRUE(window.Ausgabefeld->cell(c, r).isEmpty()) << "column " << c << " row " << r;
    }
    // Without lines the cells abut; outside the framed current cell nothing is drawn at all.
    EXPECT_EQ(window.Ausgabefeld->options(), platform::SymbolGrid::NoLines);
    EXPECT_EQ(window.Ausgabefeld->cellRect(1, 1), QRect(30, 30, 30, 30));
    const QImage picture = window.Ausgabefeld->grab().toImage();
    const QRect current = window.Ausgabefeld->cellRect(0, 0);
    EXPECT_TRUE(isBlank(picture, QRect(current.right() + 1, 0, 366 - 30, 377)));
    EXPECT_TRUE(isBlank(picture, QRect(0, current.bottom() + 1, 30, 377 - 30)));
}

TEST_F(ShownWindow, OutputWritesTheMazeColumnFirstAndOnlyOnce)
{
    userActions::click(window.btnAusgeben);

    int blanks = 0;
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 12; ++r) {
            const QString text = window.Ausgabefeld->cell(c, r);
            ASSERT_EQ(text.size(), 1) << "column " << c << " row " << r;
            EXPECT_EQ(text.at(0).unicode(), expectedCode(c, r)) << "column " << c << " row " << r;
            blanks += text == QStringLiteral(" ");
        }
    }
    EXPECT_EQ(blanks, 57);
    // The cells a transposed write would get wrong.
    EXPECT_EQ(window.Ausgabefeld->cell(0, 1), QString(QChar(232)));
    EXPECT_EQ(window.Ausgabefeld->cell(0, 6), QString(QChar(231)));
    EXPECT_EQ(window.Ausgabefeld->cell(1, 0), QString(QChar(204)));
    EXPECT_EQ(window.Ausgabefeld->cell(8, 2), QStringLiteral(" "));

    EXPECT_FALSE(window.btnAusgeben->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window.Ausgabefeld);
}

TEST_F(ShownWindow, TheDisabledButtonIgnoresMouseAndKeyboard)
{
    userActions::click(window.btnAusgeben);
    // A second output would overwrite this mark.
    window.Ausgabefeld->setCell(1, 1, QStringLiteral("X"));

    userActions::click(window.btnAusgeben);
    QTest::keyClick(window.btnAusgeben, Qt::Key_Space);
    QTest::keyClick(window.btnAusgeben, Qt::Key_Return);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(window.Ausgabefeld, key);
    QCoreApplication::processEvents();

    // The tab key skips the button both ways.
    QTest::keyClick(window.Ausgabefeld, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.btnBeenden);
    QTest::keyClick(window.btnBeenden, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Ausgabefeld);
    QTest::keyClick(window.Ausgabefeld, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window.btnBeenden);

    EXPECT_EQ(window.Ausgabefeld->cell(1, 1), QStringLiteral("X"));
    EXPECT_FALSE(window.btnAusgeben->isEnabled());
}

TEST_F(ShownWindow, TabOrderRunsFromTheGridOverBothButtons)
{
    QTest::keyClick(window.Ausgabefeld, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.btnAusgeben);
    QTest::keyClick(window.btnAusgeben, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.btnBeenden);
    // The space key presses the focused button, as it does for a user.
    QTest::keyClick(window.btnBeenden, Qt::Key_Backtab);
    QTest::keyClick(window.btnAusgeben, Qt::Key_Space);
    EXPECT_EQ(window.Ausgabefeld->cell(0, 1), QString(QChar(232)));
    EXPECT_EQ(QApplication::focusWidget(), window.Ausgabefeld);
}

TEST_F(ShownWindow, CodesShowTheirPicturesAndBlanksStayEmpty)
{
    userActions::click(window.btnAusgeben);
    const QImage picture = window.Ausgabefeld->grab().toImage();
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 12; ++r) {
            // The current cell carries the focus frame, which is ink of its own.
            if (c == 0 && r == 0)
                continue;
            const QRect cell = window.Ausgabefeld->cellRect(c, r);
            if (expectedCode(c, r) == 32)
                EXPECT_TRUE(isBlank(picture, cell)) << "column " << c << " row " << r;
            else
                EXPECT_LT(darkest(picture, cell), 64) << "column " << c << " row " << r;
        }
    }
    // The two openings are arrows, the upper one pointing right and the lower one left.
    const QRect right = window.Ausgabefeld->cellRect(0, 1);
    const QRect left = window.Ausgabefeld->cellRect(0, 6);
    EXPECT_GT(inkBalance(picture, right), 0);
    EXPECT_LT(inkBalance(picture, left), 0);
}
