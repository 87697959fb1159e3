# Vorlage für eine eigene Suche im Labyrinth. Kein import nötig:
# diese Funktionen gibt es schon.
#
#   start()            beginnt den Lauf, gibt (zeile, spalte) des Starts
#   frei(z, s)         ist das Feld frei (kein Mauerstück, keine Spur)?
#   ausgang(z, s)      ist das Feld ein Ausgang?
#   markieren(z, s)    legt die Spur auf das Feld, dann die Pause
#   melden(z, s)       meldet den Ausgang und wartet am Tor
#   loeschen(z, s)     nimmt die Spur vom Feld, dann die Pause
#
# Außerhalb des Bretts ist jedes Feld Mauer.


def suche(zeile, spalte):
    # Hier die Suche schreiben.
    pass


suche(*start())
