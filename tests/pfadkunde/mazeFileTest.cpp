// The maze file's reader: every error with its line and column, the forms it accepts, round trips
// and the shipped mazes.
#include "pfadkunde/mazeFile.h"
#include "pfadkunde/ownMaze.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray Header = "Torvelin-Labyrinth 1\n";

QByteArray readShipped(const QString &name)
{
    QFile file(QDir(QStringLiteral("Labyrinthe")).filePath(name));
    // ASSERT cannot be used in a function that returns a value. If the file does not open, the
    // test is marked as failed and goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

struct BadFile
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *what;
    // A QByteArray and not a C string, because one case holds a NUL byte, at which a C string
    // would end.
    QByteArray bytes;
    const char *message;
};

class MazeFileErrors : public testing::TestWithParam<BadFile>
{
};

} // namespace

TEST_P(MazeFileErrors, NameLineColumnAndWhat)
{
    const MazeReading reading = ReadMazeFile(GetParam().bytes);
    EXPECT_FALSE(reading.Ok);
    // The whole text is compared, so the position at its front counts as much as the wording.
    // Errors about the file as a whole, such as a missing start, carry no line.
    EXPECT_EQ(reading.Error.Message().toStdString(), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reader, MazeFileErrors, testing::Values(
    BadFile {"empty", "", "Zeile 1: die Kennung »Torvelin-Labyrinth 1« fehlt, die Datei ist leer"},
    BadFile {"otherFile", "P1\n2 2\n", "Zeile 1: keine Labyrinth-Datei: die erste Zeile muss »Torvelin-Labyrinth 1« lauten"},
    BadFile {"version", "Torvelin-Labyrinth 2\nS\n", "Zeile 1, Spalte 20: unbekannte Version »2«, gelesen wird Version 1"},
    BadFile {"unknownSign", Header + "#####\n#S..x.#\n", "Zeile 3, Spalte 5: unbekanntes Zeichen »x«"},
    BadFile {"blankInside", Header + "S. .A\n", "Zeile 2, Spalte 3: unbekanntes Zeichen » «"},
    BadFile {"tab", Header + "S\t.\n", "Zeile 2, Spalte 2: unbekanntes Zeichen »U+0009«"},
    BadFile {"loneCr", Header + "S.\r.A\n", "Zeile 2, Spalte 3: ein Zeilenende aus CR allein (U+000D); Zeilen enden mit LF oder CRLF"},
    BadFile {"crOnly", "Torvelin-Labyrinth 1\rS.A\r###\r", "Zeile 1, Spalte 21: ein Zeilenende aus CR allein (U+000D); Zeilen enden mit LF oder CRLF"},
    BadFile {"nulAfterHeader", Header.chopped(1) + '\0' + "\nS.A\n", "Zeile 1, Spalte 21: unbekanntes Zeichen »U+0000«"},
    BadFile {"longVersion", "Torvelin-Labyrinth " + QByteArray(60000, '1') + "2\nS\n", "Zeile 1, Spalte 20: unbekannte Version »1111111111111111111…11111111111111111112«, gelesen wird Version 1"},
    BadFile {"umlaut", Header + "S.\xC3\xA4\n", "Zeile 2, Spalte 3: unbekanntes Zeichen »ä«"},
    BadFile {"notUtf8", Header + "S..\n..\xC3(\n", "Zeile 3, Spalte 3: kein gültiges UTF-8"},
    BadFile {"overlong", Header + "S\xC0\xAE\n", "Zeile 2, Spalte 2: kein gültiges UTF-8"},
    BadFile {"noStart", Header + "#.A\n", "kein Start: das Labyrinth braucht genau ein »S«"},
    BadFile {"twoStarts", Header + "#S#\n..S\n", "Zeile 3, Spalte 3: mehr als ein Start, der erste steht in Zeile 2, Spalte 2"},
    BadFile {"tooWide", Header + QByteArray(24, '.') + "S\n", "Zeile 2, Spalte 25: zu viele Zeichen: eine Zeile hat höchstens 24"},
    BadFile {"tooManyRows", Header + "S\n" + QByteArray(14, '#').replace("#", "#\n"), "Zeile 16: zu viele Zeilen: ein Labyrinth hat höchstens 14"},
    BadFile {"tooLarge", Header + "S\n" + QByteArray(MazeFileMaxBytes, ' '), "die Datei ist zu groß für ein Labyrinth"}),
    [](const testing::TestParamInfo<BadFile> &p) { return p.param.what; });
// clang-format on

TEST(MazeFile, AcceptsByteOrderMarkCrlfTrailingBlanksAndShortRows)
{
    // A hex escape runs on as long as hex digits follow. \xBF ends here because T is none; a text
    // beginning with A to F would need a split literal.
    const QByteArray bytes = "\xEF\xBB\xBFTorvelin-Labyrinth 1  \r\n"
                             "S.A \t\r\n"
                             "\r\n"
                             "..\r\n"
                             "\r\n\r\n";
    const MazeReading reading = ReadMazeFile(bytes);
    ASSERT_TRUE(reading.Ok) << reading.Error.Message().toStdString();
    // All walls to begin with, because short rows, the empty line and the missing rows at the end
    // are filled up with walls.
    MazeLayout expected;
    for (auto &row : expected)
        row.fill(ckWall);
    expected[0][0] = ckStart;
    expected[0][1] = ckFree;
    expected[0][2] = ckExit;
    // The empty line in between counts as row 1, so ".." lands in row 2. Only blank lines at the
    // end add nothing.
    expected[2][0] = ckFree;
    expected[2][1] = ckFree;
    EXPECT_EQ(reading.Layout, expected);
}

TEST(MazeFile, WritesWhatItReadsBackCellForCell)
{
    MazeLayout layout;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            const CellKind kinds[] = {ckWall, ckFree, ckExit};
            // As 7 leaves a remainder of 1 when divided by 3, the pattern moves on by one with
            // each row: row 0 begins wall, free, exit and row 1 free, exit, wall. A slip by a row
            // or column would not go unnoticed.
            layout[row][col] = kinds[(row * 7 + col) % 3];
        }
    }
    // The reader wants exactly one start. It goes into the very last cell, which also shows that
    // the far corner is written and read.
    layout[13][23] = ckStart;
    const QByteArray bytes = WriteMazeFile(layout);
    EXPECT_TRUE(bytes.startsWith(Header));
    // The header and 14 rows, each with its own line end.
    EXPECT_EQ(bytes.count('\n'), 15);
    const MazeReading reading = ReadMazeFile(bytes);
    ASSERT_TRUE(reading.Ok) << reading.Error.Message().toStdString();
    EXPECT_EQ(reading.Layout, layout);
}

TEST(MazeFile, TheShippedTutorialMazeIsTheTutorialsOwn)
{
    const QByteArray bytes = readShipped(QStringLiteral("torvelin.labyrinth"));
    const MazeReading reading = ReadMazeFile(bytes);
    ASSERT_TRUE(reading.Ok) << reading.Error.Message().toStdString();
    EXPECT_EQ(reading.Layout, LayoutOfCodes(MazeBoard));
    // Beyond equal cells, the shipped file must match the writer's form byte for byte, line ends
    // included.
    EXPECT_EQ(WriteMazeFile(reading.Layout), bytes);
}

TEST(MazeFile, EveryShippedMazeReads)
{
    const QStringList names = QDir(QStringLiteral("Labyrinthe"))
                                  .entryList({QStringLiteral("*.labyrinth")}, QDir::Files);
    // Guards the loop below: with a wrong working directory the list would be empty and the test
    // would pass without reading anything. A further shipped maze has to raise this number.
    EXPECT_EQ(names.size(), 4);
    for (const QString &name : names) {
        const MazeReading reading = ReadMazeFile(readShipped(name));
        EXPECT_TRUE(reading.Ok) << name.toStdString() << ": "
                                << reading.Error.Message().toStdString();
    }
}
