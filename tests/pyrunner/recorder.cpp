// The maze behind the host functions of the tests.
#include "tests/pyrunner/recorder.h"

const char *const modelSearch = R"(def suche(zeile, spalte):
    if not frei(zeile, spalte) and not ausgang(zeile, spalte):
        return
    if ausgang(zeile, spalte):
        melden(zeile, spalte)
        return
    markieren(zeile, spalte)
    suche(zeile, spalte + 1)
    suche(zeile + 1, spalte)
    suche(zeile, spalte - 1)
    suche(zeile - 1, spalte)
    loeschen(zeile, spalte)

suche(*start())
)";

MazeHost::MazeHost(std::vector<std::string> maze) : rows(std::move(maze)) { }

// The functions keep a pointer to this object, so it must stay in place while the runner can call
// them.
void MazeHost::defineIn(pyrunner::Runner &runner)
{
    // Checks the column against its own row, since rows may differ in length.
    const auto cell = [this](int row, int col) {
        if (row < 0 || row >= int(rows.size()) || col < 0 || col >= int(rows[row].size()))
            return '#';
        return rows[row][col];
    };
    const auto noted = [this](const char *name, int row, int col) {
        calls.push_back(std::string(name) + "(" + std::to_string(row) + ", " + std::to_string(col)
                        + ")");
    };
    runner.define("start", [this, cell] {
        for (int row = 0; row < int(rows.size()); ++row) {
            for (int col = 0; col < int(rows[row].size()); ++col) {
                if (cell(row, col) == 'S')
                    return std::pair {row, col};
            }
        }
        // Without an 'S' the start is off the board, which counts as a wall.
        return std::pair {-1, -1};
    });
    runner.define("frei", [cell](int row, int col) {
        return cell(row, col) == ' ' || cell(row, col) == 'S';
    });
    runner.define("ausgang", [cell](int row, int col) { return cell(row, col) == 'A'; });
    runner.define("markieren", [this, noted](int row, int col) {
        noted("markieren", row, col);
        // Noted and marked before onMark runs, so a Stop thrown there leaves both in place.
        rows[row][col] = '.';
        if (onMark)
            onMark();
    });
    runner.define("loeschen", [this, noted](int row, int col) {
        noted("loeschen", row, col);
        // A cleared start becomes a plain free field, no longer an 'S'.
        rows[row][col] = ' ';
    });
    runner.define("melden", [noted](int row, int col) { noted("melden", row, col); });
}
