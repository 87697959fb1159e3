// The files and the tab of the tests of an own search: the tab as the run sees it, and the
// searches a student writes.
#pragma once

#include "pfadkunde/ownSearchSource.h"

#include <QString>

namespace ownSearchFiles {

// The tab "Eigene Suche" as the run sees it: the file's text, the box, the problem shown.
class FakeSource : public OwnSearchSource
{
public:
    bool InUse() const override { return inUse; }
    QString Source() const override { return text; }
    void ShowProblem(int Line, int Column, const QString &Message) override
    {
        line = Line;
        column = Column;
        message = Message;
    }
    void ClearProblem() override
    {
        line = column = -1;
        message.clear();
    }

    bool inUse = true;
    QString text;
    int line = -1;
    int column = -1;
    QString message;
};

inline const char *const MazeModel = R"(def suche(zeile, spalte):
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

inline const char *const MazeLoop = R"(RICHTUNGEN = [(0, 1), (1, 0), (0, -1), (-1, 0)]

def suche(z, s):
    if ausgang(z, s):
        melden(z, s)
    elif frei(z, s):
        markieren(z, s)
        for dz, ds in RICHTUNGEN:
            suche(z + dz, s + ds)
        loeschen(z, s)

z, s = start()
suche(z, s)
)";

inline const char *const QueensModel = R"(def versuche(zeile):
    for spalte in range(1, N + 1):
        if bedroht(zeile, spalte):
            continue
        setzen(zeile, spalte)
        if zeile < N:
            versuche(zeile + 1)
        else:
            loesung()
        entfernen(zeile, spalte)

versuche(1)
)";

} // namespace ownSearchFiles
