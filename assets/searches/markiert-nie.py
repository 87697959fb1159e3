# Fehler zum Besprechen: das Feld wird nie markiert.
# Was passiert, wenn die Suche zurück auf ein Feld läuft,
# von dem sie gerade kommt?

def suche(zeile, spalte):
    if not frei(zeile, spalte) and not ausgang(zeile, spalte):
        return
    if ausgang(zeile, spalte):
        melden(zeile, spalte)
        return
    # markieren(zeile, spalte) fehlt hier.
    suche(zeile, spalte + 1)
    suche(zeile + 1, spalte)
    suche(zeile, spalte - 1)
    suche(zeile - 1, spalte)

suche(*start())
