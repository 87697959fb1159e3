# Eine andere Reihenfolge: oben, links, unten, rechts.
# Findet die Suche dieselben Ausgänge? In derselben Folge?

def suche(zeile, spalte):
    if not frei(zeile, spalte) and not ausgang(zeile, spalte):
        return
    if ausgang(zeile, spalte):
        melden(zeile, spalte)
        return
    markieren(zeile, spalte)
    suche(zeile - 1, spalte)
    suche(zeile, spalte - 1)
    suche(zeile + 1, spalte)
    suche(zeile, spalte + 1)
    loeschen(zeile, spalte)

suche(*start())
