// The whole maze run through the real window: the trail, the four exits, the sounds, the end state.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/grid/symbolGrid.h"
#include "platform/sound/wavePlayer.h"
#include "platform/testing/testClock.h"
#include "tests/support/userActions.h"

#include <QEvent>
#include <QStringList>
#include <QTest>

#include <set>
#include <vector>

namespace {

// The defaulted comparison also supplies ==, so cells can be keys of the map below (row first,
// then column) and be compared in expectations.
struct Cell
{
    int row;
    int col;
    auto operator<=>(const Cell &) const = default;
};

struct Stop
{
    Cell exit;
    int marked; // cells marked on screen while the run waits
    int pauses; // step pauses so far
    int markedEver; // distinct cells marked so far
};

// Follows every write into the grid, as a viewer of the board would.
class TrailWatcher : public QObject
{
public:
    TrailWatcher(TfrmPfadkunde *w, QStringList *log) : m_window(w), m_log(log)
    {
        connect(w->Anzeigefeld, &platform::SymbolGrid::cellChanged, this, &TrailWatcher::changed);
    }

    // The signal passes the column first, while CellIs and Cell take the row first; swapping them
    // here would record mirrored cells.
    void changed(int col, int row)
    {
        const Cell cell {row, col};
        // The trail is kept as a stack. A mark pushes its cell, and any other write pops it if it
        // hits the tip. A cell cleared out of turn stays in the trail and gets no entry in writes.
        if (m_window->CellIs(row, col, ckMark)) {
            trail.push_back(cell);
            ++timesMarked[cell];
            maxTrail = std::max(maxTrail, int(trail.size()));
            writes.push_back({cell, true});
        } else if (!trail.empty() && trail.back() == cell) {
            trail.pop_back();
            writes.push_back({cell, false});
        }
        // The four exits expected below lie just beyond these bounds, in row 12, row 1 or column
        // 1, so a write onto one of them would set the flag too.
        if (row < 2 || row > 11 || col < 2 || col > 21)
            outsideRing = true;
    }

    // The exit next to the tip of the trail.
    Cell exitAtTip() const
    {
        // Needs a trail that is not empty. Neighbours are tried right, down, left, up: with the
        // tip at 11,20 the second try finds the exit at 12,20.
        const Cell tip = trail.back();
        for (auto [dr, dc] : {std::pair {0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
            if (MazeBoard[tip.row + dr][tip.col + dc] == 37)
                return {tip.row + dr, tip.col + dc};
        }
        // No neighbour is an exit. This cell is off the board, so it can equal none of the
        // expected exits.
        return {-1, -1};
    }

    TfrmPfadkunde *m_window;
    QStringList *m_log;
    std::vector<Cell> trail;
    std::map<Cell, int> timesMarked;
    // True for a mark, false for a clear at the tip, in the order they happened.
    std::vector<std::pair<Cell, bool>> writes;
    int maxTrail = 0;
    bool outsideRing = false; // a write outside the ring's inside
};

class ShowLogger : public QObject
{
public:
    ShowLogger(QWidget *w, QStringList *log) : m_log(log) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            m_log->append(QStringLiteral("gate"));
        // The event is only noted; returning false lets the widget still handle it.
        return false;
    }
    QStringList *m_log;
};

} // namespace

using MazeRun = PfadkundeWindow;

TEST_F(MazeRun, FindsTheFourExitsAndEndsWithTheFinishSymbol)
{
    TestClock clock;
    window->HM11Click(window.get());
    // Messages, sounds and the gate share one list, so that their order among each other can be
    // checked.
    QStringList log;
    // Connected after HM11Click, so nothing that call writes to the grid enters the counts.
    TrailWatcher watcher(window.get(), &log);
    ShowLogger gateShown(window->panTor, &log);
    auto *player = platform::WavePlayer::instance();
    // The watcher is the context object of these connections, so they end with it. It is declared
    // after the log and destroyed before it, and the lambdas never write to a dead list.
    QObject::connect(player, &platform::WavePlayer::started, &watcher,
                     [&](const QString &f) { log << "play " + f; });
    QObject::connect(player, &platform::WavePlayer::finished, &watcher,
                     [&](const QString &f) { log << "end " + f; });
    // A sound that fails leaves the same two entries as one that was played, so the expected list
    // holds in both cases.
    QObject::connect(player, &platform::WavePlayer::failed, &watcher,
                     [&](const QString &f) { log << "play " + f << "end " + f; });
    QObject::connect(window->panMeldung, &platform::Panel::captionChanged, &watcher,
                     [&](const QString &t) {
                         if (!t.isEmpty())
                             log << "message " + t;
                     });

    std::vector<Stop> stops;
    runOpeningGates([&] {
        stops.push_back({watcher.exitAtTip(), int(watcher.trail.size()), clock.idleCount(),
                         int(watcher.timesMarked.size())});
    });

    const std::vector<Cell> exits = {{12, 20}, {12, 5}, {7, 1}, {1, 6}};
    const int marked[] = {62, 39, 32, 27};
    // The numbers fit one pause for each mark and each clear. At the first stop 65 cells have been
    // marked and 62 still are, so 3 were cleared: 65 + 3 = 68. At the second, 90 + 51 = 141.
    const int pauses[] = {68, 141, 158, 189};
    const int markedEver[] = {65, 90, 95, 108};
    ASSERT_EQ(stops.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(stops[i].exit, exits[i]) << "stop " << i;
        EXPECT_EQ(stops[i].marked, marked[i]) << "stop " << i;
        EXPECT_EQ(stops[i].pauses, pauses[i]) << "stop " << i;
        EXPECT_EQ(stops[i].markedEver, markedEver[i]) << "stop " << i;
    }
    EXPECT_EQ(clock.idleCount(), 217);
    EXPECT_EQ(clock.idleTime(), 217u * 101u) << "every pause lasts strictly more than 100 ms";
    EXPECT_EQ(watcher.timesMarked.size(), 108u);
    // With 108 distinct cells each marked once, the search never enters a cell again after
    // clearing it.
    for (const auto &[cell, times] : watcher.timesMarked)
        EXPECT_EQ(times, 1) << cell.row << "," << cell.col;
    // More than the 62 marked at the first stop, the most at any stop, so the trail is longest
    // between stops.
    EXPECT_EQ(watcher.maxTrail, 69);
    EXPECT_FALSE(watcher.outsideRing);

    // The first corridor to the right is a dead end and is cleared before the search turns left.
    const std::vector<std::pair<Cell, bool>> first
        = {{{6, 8}, true},   {{6, 9}, true},   {{6, 10}, true}, {{6, 11}, true},
           {{6, 11}, false}, {{6, 10}, false}, {{6, 9}, false}, {{6, 7}, true}};
    EXPECT_EQ(std::vector(watcher.writes.begin(), watcher.writes.begin() + 8), first);
    EXPECT_EQ(watcher.writes.back(), (std::pair {Cell {6, 8}, false}))
        << "the start is cleared last";

    // At each exit: the message, then the sound to its end, then the gate; at the end the
    // closing sound before the closing message.
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << "message Ausgang wurde gefunden.    Weiter mit < TASTE > ..."
                 << "play go.wav"
                 << "end go.wav"
                 << "gate";
    expected << "play carosel.wav"
             << "end carosel.wav"
             << "message Das Spiel wurde beendet ...";
    // The whole list is compared, 4 × 4 + 3 = 19 entries, so an extra message, sound or gate fails
    // as well as a wrong order.
    EXPECT_EQ(log, expected);

    for (int r = 0; r < BoardRows; ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            // Apart from the start cell, the board must hold its initial symbols again, which
            // shows that clearing leaves no trace. The grid is asked by column first, MazeBoard by
            // row first.
            const unsigned char want = (r == 6 && c == 8) ? 253 : MazeBoard[r][c];
            ASSERT_EQ(window->Anzeigefeld->cell(c, r), QString(QChar(want))) << r << "," << c;
        }
    }
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
    EXPECT_FALSE(window->btnGreen->isEnabled());
    EXPECT_TRUE(window->btnRed->isEnabled());
    EXPECT_FALSE(window->panTor->isVisible());
}

TEST_F(MazeRun, SliderMovedDuringAPauseChangesOnlyTheFollowingPauses)
{
    TestClock clock;
    std::vector<std::uint32_t> lengths;
    std::uint32_t last = clock.now();
    clock.onIdle = [&] {
        // The clock has already moved on when this is called, so the difference is the length of
        // the pause just measured.
        lengths.push_back(clock.now() - last);
        last = clock.now();
        // The key is pressed once, in the first pause, after its length has been taken.
        if (lengths.size() == 1) {
            window->Pausenanzeige->setFocus();
            QTest::keyClick(window->Pausenanzeige, Qt::Key_Right);
        }
    };
    window->HM11Click(window.get());
    runOpeningGates();
    ASSERT_GE(lengths.size(), 3u);
    // A pause ends one millisecond past its setting: 101 for 100, then 201 once the key has raised
    // the setting to 200.
    EXPECT_EQ(lengths[0], 101u);
    EXPECT_EQ(lengths[1], 201u);
    EXPECT_EQ(lengths[2], 201u);
    EXPECT_EQ(PauseMs, 200);
}

TEST_F(MazeRun, ButtonsAreDisabledWhileTheRunWaits)
{
    TestClock clock;
    window->HM11Click(window.get());
    EXPECT_TRUE(window->btnGreen->isEnabled());
    EXPECT_TRUE(window->btnRed->isEnabled());
    int gates = 0;
    runOpeningGates([&] {
        EXPECT_FALSE(window->btnGreen->isEnabled());
        EXPECT_FALSE(window->btnRed->isEnabled());
        ++gates;
    });
    // The expectations in the callback count for nothing if it is never called; this makes sure
    // that they ran at all four stops.
    EXPECT_EQ(gates, 4);
}
