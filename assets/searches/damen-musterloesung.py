# Musterlösung für die Damen: in jede Zeile eine Dame.
# Zeilen und Spalten zählen von 1 bis N.
#
#   N                  Zahl der Zeilen und Spalten (8)
#   bedroht(z, s)      bedroht eine gesetzte Dame das Feld?
#   setzen(z, s)       setzt eine Dame
#   entfernen(z, s)    nimmt sie wieder weg
#   loesung()          meldet eine Lösung und wartet am Tor
#
# Für N = 8 gibt es 92 Lösungen.

def setze_dame(zeile):
    for spalte in range(1, N + 1):
        if not bedroht(zeile, spalte):
            setzen(zeile, spalte)
            if zeile == N:
                loesung()
            else:
                setze_dame(zeile + 1)
            entfernen(zeile, spalte)

setze_dame(1)
