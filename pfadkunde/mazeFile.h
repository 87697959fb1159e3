// The maze file "Torvelin-Labyrinth 1": read strictly, with German errors, and written.
#pragma once

#include "pfadkunde/uDefin.h"

#include <QByteArray>
#include <QString>

#include <array>

// A maze as the file holds it: one cell kind per board cell, indexed [row][column].
using MazeLayout = std::array<std::array<CellKind, BoardCols>, BoardRows>;

constexpr char MazeFileHeader[] = "Torvelin-Labyrinth 1";
// Far more than the largest file of 14 rows with trailing blanks needs; a larger one is no maze.
constexpr qint64 MazeFileMaxBytes = 64 * 1024;

struct MazeFileError
{
    // Lines and columns count from 1, as an editor shows them; 0 where none applies.
    int Line = 0;
    int Column = 0;
    QString What;
    // "Zeile 3, Spalte 7: unbekanntes Zeichen »x«"
    QString Message() const;
};

struct MazeReading
{
    bool Ok = false;
    MazeLayout Layout {};
    MazeFileError Error;
};

// Reads the bytes of a maze file. Missing rows and the rest of short rows are walls.
MazeReading ReadMazeFile(const QByteArray &Bytes);
// The file of a layout: the header, then all 14 rows of 24 cells, each line ended by LF.
QByteArray WriteMazeFile(const MazeLayout &Layout);
