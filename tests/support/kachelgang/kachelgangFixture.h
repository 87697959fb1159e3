// A shown window of the backtracking demo as the program start leaves it, and reading its picture:
// the one fixture of every test of Kachelgang.
#pragma once

#include "kachelgang/uKachelgang.h"
#include "runview/window/runView.h"
#include "runview/window/runWindow.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <utility>

using Cell = std::pair<int, int>; // column, row

// The tile pictures as the files in the working directory hold them, read without the program.
std::array<QImage, TileCount> tilePicturesOnDisk();

// The tile value whose picture a cell of `picture` shows, or -1 when it shows none of them.
int shownTile(const QImage &picture, const std::array<QImage, TileCount> &tiles, Cell cell);

// The cells of the stored maze that hold `tile`, counted from the table as the program starts.
std::set<Cell> storedCells(std::int32_t tile);

class KachelgangWindow : public testing::Test
{
protected:
    // The window shown and active, with the tiles of the working directory read.
    void SetUp() override;
    void TearDown() override { window.reset(); }

    // The window "Ablauf", once it has been made.
    runview::RunWindow *view() const { return window->Ablauf->window(); }

    int shown(Cell cell) const;
    std::set<Cell> shownCells(std::int32_t tile) const;
    // True when every cell shows the tile that the stored maze holds for it; with `marksAllowed`
    // a path cell may show the mark instead.
    bool showsStoredMaze(bool marksAllowed = false) const;

    std::array<QImage, TileCount> tiles;
    std::unique_ptr<TfrmBacktr> window;
};
