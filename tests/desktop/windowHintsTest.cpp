// What each window asks of the window manager: the About box a fixed tool window without buttons,
// the main windows sizeable frames with only the buttons their designs name.
#include "tests/desktop/support/desktopFixture.h"

namespace {

// The bits of _MOTIF_WM_HINTS.
constexpr unsigned long motifFunctions = 1;
constexpr unsigned long motifDecorations = 2;
constexpr unsigned long functionAll = 1;
constexpr unsigned long functionMinimize = 8;
constexpr unsigned long functionMaximize = 16;
constexpr unsigned long functionClose = 32;
constexpr unsigned long decorationAll = 1;
constexpr unsigned long decorationTitle = 8;

struct Frame
{
    const char *program;
    const char *title;
    bool fixedSize;
    const char *type;
    bool closeBox;
};

const Frame frames[] = {
    {"pfadkunde/Pfadkunde", " ", true, "_NET_WM_WINDOW_TYPE_UTILITY", false},
    {"pfadkunde/Pfadkunde",
     "         Tutorial »Wege aus dem Torvelin«    *    Demonstrationsprogramm", false,
     "_NET_WM_WINDOW_TYPE_NORMAL", false},
    {"gitterzeig/Gitterzeig", "  Ausgabe eines Torvelins auf Bildschirm", false,
     "_NET_WM_WINDOW_TYPE_NORMAL", true},
    {"kachelgang/Kachelgang", "  Wege im Torvelin (Backtracking)", false,
     "_NET_WM_WINDOW_TYPE_NORMAL", true},
};

} // namespace

using WindowHints = DesktopTest;

TEST_F(WindowHints, EveryWindowAsksForItsFrame)
{
    for (const Frame &f : frames) {
        SCOPED_TRACE(std::string(f.program) + " \"" + f.title + "\"");
        const auto program = start(f.program);
        const XWindow window = windowTitled(*program, QString::fromUtf8(f.title));
        ASSERT_NE(window, 0u);
        const QSize size = session().geometry(window).size();

        const XSession::SizeHints sizes = session().sizeHints(window);
        if (f.fixedSize) {
            EXPECT_EQ(sizes.minimum, size);
            EXPECT_EQ(sizes.maximum, size);
        } else {
            EXPECT_TRUE(!sizes.maximum || sizes.maximum->width() > size.width())
                << "a sizeable frame may grow";
        }
        EXPECT_EQ(session().windowTypes(window).value(0).toStdString(), f.type);

        // The buttons a window manager draws follow the functions asked for.
        const std::optional<XSession::MotifHints> motif = session().motifHints(window);
        ASSERT_TRUE(motif.has_value());
        ASSERT_TRUE(motif->flags & motifFunctions);
        EXPECT_EQ(bool(motif->functions & functionClose), f.closeBox);
        EXPECT_FALSE(motif->functions & (functionAll | functionMinimize | functionMaximize));
        if (motif->flags & motifDecorations) {
            EXPECT_TRUE(motif->decorations & (decorationAll | decorationTitle))
                << "a title bar to drag it by";
        }
    }
}

TEST_F(WindowHints, AboutBoxStaysWithTheMainWindow)
{
    const auto program = start("pfadkunde/Pfadkunde");
    const XWindow about = windowTitled(*program, QStringLiteral(" "));
    ASSERT_NE(about, 0u);
    const XWindow main = session().transientFor(about);
    ASSERT_NE(main, 0u);
    EXPECT_EQ(session().title(main), captions::pfadkunde);
}

// Task bars and title bars show each program's own picture: Pfadkunde the torch of its title
// screen, Kachelgang its small maze; neither the generic one of the toolkit.
TEST_F(WindowHints, MainWindowsCarryTheirOwnIcons)
{
    const auto pfadkunde = start("pfadkunde/Pfadkunde");
    const XWindow torchWindow = windowTitled(*pfadkunde, captions::pfadkunde);
    const auto kachelgang = start("kachelgang/Kachelgang");
    const XWindow mazeWindow = windowTitled(*kachelgang, captions::kachelgang);
    ASSERT_NE(torchWindow, 0u);
    ASSERT_NE(mazeWindow, 0u);
    const QImage torch = session().icon(torchWindow);
    const QImage maze = session().icon(mazeWindow);
    ASSERT_FALSE(torch.isNull()) << "Pfadkunde has no icon of its own";
    ASSERT_FALSE(maze.isNull());
    EXPECT_EQ(torch.size(), QSize(32, 32));
    EXPECT_NE(torch, maze);
    // The torch burns: its flame holds yellow or red, which the generic icon does not.
    bool flame = false;
    for (int y = 0; y < torch.height(); ++y) {
        for (int x = 0; x < torch.width(); ++x) {
            const QColor c = torch.pixelColor(x, y);
            flame = flame || (c.alpha() > 0 && c.red() > 200 && c.blue() < 80);
        }
    }
    EXPECT_TRUE(flame);
}
