# Fehler zum Besprechen: die Spur wird nie gelöscht.
# Die Suche findet weniger Ausgänge. Warum?

def suche(zeile, spalte):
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
    # loeschen(zeile, spalte) fehlt hier.

suche(*start())
