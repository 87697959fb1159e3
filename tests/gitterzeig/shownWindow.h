// The maze display window shown and active as after the program's start, and what it should show.
#pragma once

#include "gitterzeig/uDemo.h"
#include "platform/controls/panel.h"
#include "platform/grid/symbolGrid.h"
#include "tests/support/userActions.h"

#include <QString>
#include <QTest>
#include <gtest/gtest.h>

// The maze as a reader sees it: # wall (204), . path (32), > opening (232), < opening (231).
inline const char *const expectedMaze[12] = {
    "############", //
    ">..........#", //
    "########.###", //
    "#..........#", //
    "#.######.###", //
    "###...#....#", //
    "<...#.####.#", //
    "#####.####.#", //
    "#.....##...#", //
    "#.######.#.#", //
    "#........#.#", //
    "############", //
};

inline char16_t expectedCode(int col, int row)
{
    switch (expectedMaze[row][col]) {
    case '#':
        return 204;
    case '>':
        return 232;
    case '<':
        return 231;
    default:
        return 32;
    }
}

class ShownWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    }

    TfrmDemo1 window;
};
