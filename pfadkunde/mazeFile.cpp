// Reading and writing the maze file; no window, so that the fuzz target reads with it alone.
#include "pfadkunde/mazeFile.h"

#include "platform/boxes/quotedText.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Turns the bytes of a maze file into a MazeReading and a layout back into bytes, with KindSigns
// as the table for both directions. ReadMazeFile works in stages: size, byte order mark, UTF-8,
// lines, header, number of rows, then the cells. The first stage that fails ends the reading
// through Failed, so a bad byte in the last row is reported before a wrong header. Ok becomes true
// only at the end of ReadRows, once a single start has been found.
struct KindSign
{
    char32_t Sign;
    CellKind Kind;
};

// clang-format off
constexpr KindSign KindSigns[] = {
    {U'#', ckWall},
    {U'.', ckFree},
    {U'A', ckExit},
    {U'S', ckStart},
};
// clang-format on

bool IsBlank(char32_t C)
{
    return C == U' ' || C == U'\t';
}

// The control characters below U+0020 and from U+0080 to U+009F, DEL, and U+FEFF, the byte order
// mark.
bool IsUnseen(char32_t C)
{
    return C < 0x20 || C == 0x7f || (C >= 0x80 && C < 0xa0) || C == 0xfeff;
}

// A character as the message shows it: itself, or its code where it cannot be seen.
QString Shown(char32_t C)
{
    // Padded to four hex digits: a tab between two cells is reported as U+0009.
    if (IsUnseen(C))
        return QStringLiteral("U+%1").arg(uint(C), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&C, 1);
}

MazeReading Failed(int Line, int Column, const QString &What)
{
    // Ok keeps its default of false; the layout in a failed reading means nothing.
    MazeReading Reading;
    Reading.Error = {Line, Column, What};
    return Reading;
}

// A CR left in a line is a line end of its own, as old Macs wrote them.
MazeReading UnknownSign(int Line, int Column, char32_t C)
{
    if (C == U'\r')
        return Failed(Line, Column,
                      QStringLiteral("ein Zeilenende aus CR allein (U+000D); Zeilen enden mit LF "
                                     "oder CRLF"));
    return Failed(Line, Column, QStringLiteral("unbekanntes Zeichen »%1«").arg(Shown(C)));
}

// The lines of the text, each without its LF or CRLF; a CR elsewhere stays in its line.
std::vector<std::u32string> SplitLines(const std::u32string &Text)
{
    // "ab", CRLF, "cd", LF gives two lines, "ab" and "cd": a final LF opens no further line. An
    // empty text gives no lines at all, which HeaderFailure tests for.
    std::vector<std::u32string> Lines;
    std::u32string Line;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == U'\n') {
            if (!Line.empty() && Line.back() == U'\r')
                Line.pop_back();
            Lines.push_back(Line);
            Line.clear();
        } else {
            Line.push_back(Text[I]);
        }
    }
    if (!Line.empty() && Line.back() == U'\r')
        Line.pop_back();
    if (!Line.empty())
        Lines.push_back(Line);
    return Lines;
}

void TrimTrailingBlanks(std::u32string &Line)
{
    while (!Line.empty() && IsBlank(Line.back()))
        Line.pop_back();
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF. On a bad byte, Line
// and Column tell where it stands.
bool DecodeUtf8(const QByteArray &Bytes, std::u32string &Text, int &Line, int &Column)
{
    // Read as unsigned, since bytes from 0x80 up would be negative where char is signed, and the
    // comparisons below would go wrong.
    const auto *P = reinterpret_cast<const unsigned char *>(Bytes.constData());
    const qsizetype Size = Bytes.size();
    for (qsizetype I = 0; I < Size;) {
        const unsigned char B = P[I];
        int Length = 0;
        char32_t C = 0;
        // The smallest code point that needs this many bytes; a smaller result is an overlong
        // form. C0 80 decodes to 0, below 0x80, and is refused.
        char32_t Least = 0;
        if (B < 0x80) {
            Length = 1;
            C = B;
        } else if ((B & 0xe0) == 0xc0) {
            Length = 2;
            C = B & 0x1f;
            Least = 0x80;
        } else if ((B & 0xf0) == 0xe0) {
            Length = 3;
            C = B & 0x0f;
            Least = 0x800;
        } else if ((B & 0xf8) == 0xf0) {
            Length = 4;
            C = B & 0x07;
            Least = 0x10000;
        } else {
            // A continuation byte with no lead byte before it, or a byte from 0xf8 up.
            return false;
        }
        // Must come before the loop, which would otherwise read past the end when the last
        // character is cut short.
        if (I + Length > Size)
            return false;
        for (int K = 1; K < Length; ++K) {
            if ((P[I + K] & 0xc0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A4 gives 0x03, then 0x03 << 6 | 0x24 =
            // 0xE4, an "ä".
            C = (C << 6) | (P[I + K] & 0x3f);
        }
        if (C < Least || C > 0x10ffff || (C >= 0xd800 && C <= 0xdfff))
            return false;
        Text.push_back(C);
        if (C == U'\n') {
            ++Line;
            Column = 1;
        } else {
            // Columns count characters, not bytes, so an "ä" moves the column by one.
            ++Column;
        }
        I += Length;
    }
    return true;
}

// Why the first line is no header of version 1, if it is none.
std::optional<MazeReading> HeaderFailure(const std::vector<std::u32string> &Lines)
{
    if (Lines.empty())
        return Failed(1, 0,
                      QStringLiteral("die Kennung »%1« fehlt, die Datei ist leer")
                          .arg(QLatin1String(MazeFileHeader)));
    std::u32string Header = Lines.front();
    TrimTrailingBlanks(Header);
    const std::u32string Expected = QString::fromLatin1(MazeFileHeader).toStdU32String();
    // The header without its last character, the version, which works as long as the version is
    // one character long. "Torvelin-Labyrinth 2" matches these 19 characters, leaves "2" as the
    // version and is reported at column 20.
    const std::u32string Name = Expected.substr(0, Expected.size() - 1);
    if (Header != Expected) {
        if (Header.size() > Name.size() && Header.substr(0, Name.size()) == Name) {
            const std::u32string Version = Header.substr(Name.size());
            // A NUL or a lone CR after the header is no version but a character of its own.
            for (std::size_t I = 0; I < Version.size(); ++I) {
                if (IsUnseen(Version[I]))
                    return UnknownSign(1, int(Name.size() + I) + 1, Version[I]);
            }
            return Failed(1, int(Name.size()) + 1,
                          QStringLiteral("unbekannte Version »%1«, gelesen wird Version 1")
                              .arg(platform::quotedText(QString::fromStdU32String(Version))));
        }
        return Failed(1, 0,
                      QStringLiteral("keine Labyrinth-Datei: die erste Zeile muss »%1« lauten")
                          .arg(QLatin1String(MazeFileHeader)));
    }
    return std::nullopt;
}

// The lines after the header that hold rows.
int CountRowLines(const std::vector<std::u32string> &Lines)
{
    // Blank lines at the very end are what editors leave; they are no rows.
    int RowLines = int(Lines.size()) - 1;
    // Lines[0] is the header, so index RowLines is the last row line. Blank lines between rows
    // stay counted and become rows of walls.
    while (RowLines > 0) {
        std::u32string Last = Lines[RowLines];
        TrimTrailingBlanks(Last);
        if (!Last.empty())
            break;
        --RowLines;
    }
    return RowLines;
}

const KindSign *SignOf(char32_t C)
{
    const KindSign *Found = nullptr;
    for (const KindSign &Sign : KindSigns) {
        if (Sign.Sign == C)
            Found = &Sign;
    }
    return Found;
}

// The rows after the header, each cell checked in the order of the lines.
MazeReading ReadRows(const std::vector<std::u32string> &Lines, int RowLines)
{
    MazeReading Reading;
    // Walls go in first, so cells that the file leaves out need no handling later.
    for (auto &Row : Reading.Layout)
        Row.fill(ckWall);
    int Starts = 0;
    int FirstStartLine = 0;
    int FirstStartColumn = 0;
    for (int Row = 0; Row < RowLines; ++Row) {
        std::u32string Line = Lines[1 + Row];
        TrimTrailingBlanks(Line);
        const int LineNo = Row + 2;
        for (std::size_t Col = 0; Col < Line.size(); ++Col) {
            const int ColumnNo = int(Col) + 1;
            // Tested before the sign, so a surplus character is reported as such whatever it is,
            // and Col stays a valid index into the row. ReadMazeFile has already limited the rows.
            if (int(Col) >= BoardCols)
                return Failed(
                    LineNo, ColumnNo,
                    QStringLiteral("zu viele Zeichen: eine Zeile hat höchstens %1").arg(BoardCols));
            const char32_t C = Line[Col];
            const KindSign *Found = SignOf(C);
            if (!Found)
                return UnknownSign(LineNo, ColumnNo, C);
            if (Found->Kind == ckStart) {
                if (Starts == 0) {
                    FirstStartLine = LineNo;
                    FirstStartColumn = ColumnNo;
                } else {
                    return Failed(LineNo, ColumnNo,
                                  QStringLiteral("mehr als ein Start, der erste steht in Zeile "
                                                 "%1, Spalte %2")
                                      .arg(FirstStartLine)
                                      .arg(FirstStartColumn));
                }
                ++Starts;
            }
            Reading.Layout[Row][Col] = Found->Kind;
        }
    }
    if (Starts == 0)
        return Failed(0, 0, QStringLiteral("kein Start: das Labyrinth braucht genau ein »S«"));
    Reading.Ok = true;
    return Reading;
}

} // namespace

QString MazeFileError::Message() const
{
    if (Line > 0 && Column > 0)
        return QStringLiteral("Zeile %1, Spalte %2: %3").arg(Line).arg(Column).arg(What);
    if (Line > 0)
        return QStringLiteral("Zeile %1: %2").arg(Line).arg(What);
    return What;
}

MazeReading ReadMazeFile(const QByteArray &Bytes)
{
    // Refused before any decoding, which also keeps the line and column counters small.
    if (Bytes.size() > MazeFileMaxBytes)
        return Failed(0, 0, QStringLiteral("die Datei ist zu groß für ein Labyrinth"));
    QByteArray Body = Bytes;
    // Removed before decoding, so that the header starts the text and columns count from its first
    // character.
    if (Body.startsWith("\xEF\xBB\xBF"))
        Body.remove(0, 3);

    std::u32string Text;
    int BadLine = 1;
    int BadColumn = 1;
    if (!DecodeUtf8(Body, Text, BadLine, BadColumn))
        return Failed(BadLine, BadColumn, QStringLiteral("kein gültiges UTF-8"));

    const std::vector<std::u32string> Lines = SplitLines(Text);
    if (std::optional<MazeReading> Failure = HeaderFailure(Lines))
        return *Failure;
    const int RowLines = CountRowLines(Lines);
    if (RowLines > BoardRows)
        return Failed(
            2 + BoardRows, 0,
            QStringLiteral("zu viele Zeilen: ein Labyrinth hat höchstens %1").arg(BoardRows));
    return ReadRows(Lines, RowLines);
}

// Does not check the number of starts: a layout without one, or with two, gives a file that
// ReadMazeFile refuses.
QByteArray WriteMazeFile(const MazeLayout &Layout)
{
    QByteArray Bytes(MazeFileHeader);
    Bytes += '\n';
    for (const auto &Row : Layout) {
        for (const CellKind Kind : Row) {
            // A kind without a sign in KindSigns, such as ckMark, is written as a wall.
            char Sign = '#';
            for (const KindSign &Pair : KindSigns) {
                if (Pair.Kind == Kind)
                    Sign = char(Pair.Sign);
            }
            Bytes += Sign;
        }
        Bytes += '\n';
    }
    return Bytes;
}
