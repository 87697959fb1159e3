// The pseudo-code tables; the maze's and the queens' are the help file's own.
#include "runview/model/searchCode.h"

namespace runview {

namespace {

// clang-format off
const char *const MazeLines[] = {
    "Suche(Zeile, Spalte):",
    "  wenn das Feld weder frei noch ein Ausgang ist:",
    "      zurück             (Mauer oder Feld der Spur)",
    "  wenn das Feld ein Ausgang ist:",
    "      melden, Klang spielen, am Tor warten",
    "      zurück             (nie über den Ausgang hinaus)",
    "  das Feld mit dem Gesicht markieren, Pause",
    "  Suche(Zeile, Spalte + 1)        rechts",
    "  Suche(Zeile + 1, Spalte)        unten",
    "  Suche(Zeile, Spalte − 1)        links",
    "  Suche(Zeile − 1, Spalte)        oben",
    "  die Markierung löschen, Pause",
};

// The line numbers in `SearchCode` count these entries from 0, so adding or moving a line means
// changing them too. The four calls must stay together in the order right, down, left, up, because
// the calling line is found by adding the direction to the first.
const char *const TileWalkLines[] = {
    "Suche(Spalte, Zeile):",
    "  wenn das Feld weder Weg noch Ausgang ist:",
    "      zurück             (Mauer oder schon betreten)",
    "  wenn das Feld der Ausgang ist:",
    "      »Ausgang gefunden«, auf »Weiter« warten",
    "      zurück             (nie über den Ausgang hinaus)",
    "  das Feld markieren, Pause",
    "  Suche(Spalte + 1, Zeile)        rechts",
    "  Suche(Spalte, Zeile + 1)        unten",
    "  Suche(Spalte − 1, Zeile)        links",
    "  Suche(Spalte, Zeile − 1)        oben",
    "  das Feld wieder als Weg zeichnen, Pause",
};

const char *const QueensLines[] = {
    "Versuche(Zeile):",
    "  für jede Spalte von 1 bis N:",
    "      wenn das Feld (Zeile, Spalte) bedroht ist:",
    "          weiter mit der nächsten Spalte",
    "      Dame setzen, Merker setzen",
    "      wenn das die letzte Zeile war:",
    "          Lösung zeigen, am Tor warten",
    "      sonst:",
    "          Versuche(Zeile + 1)",
    "      Dame wegnehmen, Merker löschen",
};

//                              lines          mark  clear  stop  call  tryColumn
const SearchCode MazeCode     { MazeLines,      6,    11,    4,    7,    -1 };
// Marking is entry 6, clearing entry 11, the stop entry 4, and the calls are entries 7 to 10.
const SearchCode TileWalkCode { TileWalkLines,  6,    11,    4,    7,    -1 };
// The queens have no marking or clearing line, hence -1 twice. The attack test is entry 2, showing
// a solution entry 6 and the one recursive call entry 8.
const SearchCode QueensCode   { QueensLines,   -1,    -1,    6,    8,     2 };
// clang-format on

} // namespace

// The tables last as long as the program, so callers may keep the reference.
const SearchCode &codeOf(Search search)
{
    switch (search) {
    case Search::tileWalk:
        return TileWalkCode;
    case Search::queens:
        return QueensCode;
    // Named although it only falls through to the return below, so that the switch covers each
    // search.
    case Search::maze:
        break;
    }
    return MazeCode;
}

} // namespace runview
