// The pseudo-code of each traced search, as the tutorial gives it, and the lines a run waits on.
#pragma once

#include <span>

namespace runview {

enum class Search { maze, tileWalk, queens };

struct SearchCode
{
    // The tutorial's lines, indentation kept.
    std::span<const char *const> lines;
    // The lines a run can be seen waiting on; -1 where the search has none.
    int markPause;
    int clearPause;
    int stop;
    // The line of a call: the maze's first of four, right, down, left, up; the queens' one.
    int call;
    // The queens' test of a column; -1 for the maze.
    int tryColumn;
};

const SearchCode &codeOf(Search search);

} // namespace runview
