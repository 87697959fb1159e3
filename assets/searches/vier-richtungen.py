# Die Musterlösung mit einer Schleife über die vier Richtungen.
# Gleiche Reihenfolge, also der gleiche Lauf.

RICHTUNGEN = [(0, 1), (1, 0), (0, -1), (-1, 0)]  # rechts, unten, links, oben


def suche(zeile, spalte):
    if ausgang(zeile, spalte):
        melden(zeile, spalte)
        return
    if not frei(zeile, spalte):
        return
    markieren(zeile, spalte)
    for dz, ds in RICHTUNGEN:
        suche(zeile + dz, spalte + ds)
    loeschen(zeile, spalte)


suche(*start())
