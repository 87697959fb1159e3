#!/usr/bin/env bash
# Installs the build into a fresh folder whose path has a blank, checks the installed tree and
# menu entries, and that each launcher starts its program in the folder beside its data files.
# Usage: installTest.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/mit Leerzeichen"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }
expect_file() { [ -f "$prefix/$1" ] || fail "fehlt: $1"; }

declare -A binaries=([pfadkunde]=Pfadkunde [gitterzeig]=Gitterzeig [kachelgang]=Kachelgang)
declare -A data=(
    [pfadkunde]="go.wav carosel.wav Torvelin.HLP"
    [gitterzeig]=""
    [kachelgang]="00.bmp 01.bmp 02.bmp 03.bmp 04.bmp 05.bmp"
)

for program in pfadkunde gitterzeig kachelgang; do
    dir="lib/torvelin/$program"
    [ -x "$prefix/$dir/${binaries[$program]}" ] || fail "kein Programm: $dir/${binaries[$program]}"
    for file in ${data[$program]}; do expect_file "$dir/$file"; done
    [ -x "$prefix/bin/$program" ] || fail "kein Starter: bin/$program"
    for size in 32 48 64 128 256; do
        icon="share/icons/hicolor/${size}x${size}/apps/$program.png"
        expect_file "$icon"
        if command -v identify >/dev/null; then
            [ "$(identify -format '%wx%h' "$prefix/$icon")" = "${size}x${size}" ] \
                || fail "$icon ist nicht ${size}x${size} groß"
        fi
    done
    entry="$prefix/share/applications/de.torvelin.$program.desktop"
    expect_file "share/applications/de.torvelin.$program.desktop"
    exec_line="Exec=$program"
    [ "$program" = pfadkunde ] && exec_line="Exec=$program %f"
    for line in "$exec_line" "Icon=$program" "Categories=Education;" "Type=Application"; do
        grep -qxF "$line" "$entry" || fail "$program.desktop: ohne »$line«"
    done
    grep -qE '^Name=.+' "$entry" || fail "$program.desktop: ohne Name"
    grep -qE '^Comment=.+' "$entry" || fail "$program.desktop: ohne Comment"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "$program.desktop ist ungültig"
    fi
    expect_file "share/metainfo/de.torvelin.$program.metainfo.xml"
    expect_file "share/man/de/man1/$program.1.gz"
    expect_file "share/man/man1/$program.1.gz"
done
for file in copyright changelog.gz; do expect_file "share/doc/torvelin/$file"; done
mazes="torvelin ohne-ausgang unerreichbar viele-wege"
for maze in $mazes; do expect_file "lib/torvelin/pfadkunde/Labyrinthe/$maze.labyrinth"; done
searches="vorlage musterloesung vier-richtungen markiert-nie loescht-nie andere-reihenfolge damen-musterloesung"
for search in $searches; do expect_file "lib/torvelin/pfadkunde/Suchen/$search.py"; done
expect_file share/mime/packages/de.torvelin.labyrinth.xml
# Python's part of the own search, which Pfadkunde loads from its own folder at the first use.
expect_file lib/torvelin/pfadkunde/libtorvelin-python.so
if command -v xmllint >/dev/null; then
    xmllint --noout "$prefix/share/mime/packages/de.torvelin.labyrinth.xml" \
        || fail "de.torvelin.labyrinth.xml ist kein XML"
fi
grep -qxF "MimeType=application/x-torvelin-labyrinth;" \
    "$prefix/share/applications/de.torvelin.pfadkunde.desktop" \
    || fail "pfadkunde.desktop: ohne den Dateityp der Labyrinthe"
expect_file share/lintian/overrides/torvelin
# Nothing else: no tests, no generators, no stray files.
expected=$(( 3 * (2 + 1 + 5 + 1 + 2) + 3 + 6 + 3 + 4 + 7 + 1 + 1 ))
found=$(find "$prefix" -type f | wc -l)
[ "$found" -eq "$expected" ] || fail "$found Dateien installiert, erwartet $expected"

# Each launcher must exec its program in its own folder; the program then keeps running. Pfadkunde
# gets a maze named relative to where the user stands, which it must find from its own folder.
cp "$prefix/lib/torvelin/pfadkunde/Labyrinthe/viele-wege.labyrinth" "$work/mein Labyrinth.labyrinth"
for program in pfadkunde gitterzeig kachelgang; do
    dir=$(readlink -f "$prefix/lib/torvelin/$program")
    args=()
    [ "$program" = pfadkunde ] && args=("mein Labyrinth.labyrinth")
    (cd "$work" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        exec "$prefix/bin/$program" "${args[@]}") >"$work/$program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    started=no
    for _ in $(seq 50); do
        if [ "$(readlink /proc/$pid/exe 2>/dev/null)" = "$dir/${binaries[$program]}" ]; then
            started=yes
            break
        fi
        sleep 0.1
    done
    [ "$started" = yes ] || { fail "$program wurde nicht gestartet"; continue; }
    [ "$(readlink /proc/$pid/cwd)" = "$dir" ] || fail "$program läuft nicht in $dir"
    if [ "$program" = pfadkunde ]; then
        tr '\0' '\n' </proc/$pid/cmdline | grep -qxF "$work/mein Labyrinth.labyrinth" \
            || fail "pfadkunde bekommt die Datei nicht mit ihrem ganzen Pfad"
    fi
    # A program that cannot show its window ends at once; one that runs waits for the user.
    sleep 1
    kill -0 "$pid" 2>/dev/null || { fail "$program ist gleich wieder beendet:"; cat "$work/$program.log" >&2; }
done

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "Installation geprüft: $found Dateien, drei Starter"
