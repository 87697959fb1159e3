#!/usr/bin/env bash
# Makes the README's screenshots again: builds the programs, runs them on a virtual display with a
# window manager, drives them with mouse and keys like a user and writes docs/screenshots/*.png.
# Usage: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/docs/screenshots"
run="$root/build/release/run"

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
mkdir -p "$out"

export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# A display of our own, numbered by the server, and a window manager for the frames.
exec 3< <(Xvfb -displayfd 1 -screen 0 1600x1300x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r display <&3
pids+=("$xvfb_pid")
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
pids+=("$!")
sleep 1

# Starts a program in its folder, as the launcher does, and prints its process id.
start() {
    (cd "$run/$1" && exec "./$2") >/dev/null 2>&1 &
    echo $!
}

# The window of the process whose caption matches, once it is shown.
window_of() {
    local pid=$1 name=$2
    for _ in $(seq 100); do
        local w
        w=$(xdotool search --all --pid "$pid" --onlyvisible --name "$name" 2>/dev/null | head -1)
        if [ -n "$w" ]; then
            echo "$w"
            return
        fi
        sleep 0.1
    done
    echo "Fenster »$name« erscheint nicht" >&2
    return 1
}

# A click at a point of a window, in the window's own pixels (menu bar included).
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep "${4:-0.3}"
}

shot() {
    sleep "${3:-0.5}"
    import -window "$1" -frame "$out/$2.png"
    echo "$out/$2.png"
}

# Two windows side by side, as one picture of the screen's part that holds them.
both() {
    sleep 0.3
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 < <(for w in "$1" "$2"; do
        xwininfo -frame -id "$w" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
            /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, x + w, y + h}'
    done | awk 'NR == 1 {a=$1; b=$2; c=$3; d=$4} NR == 2 {if ($1 < a) a=$1; if ($2 < b) b=$2;
        if ($3 > c) c=$3; if ($4 > d) d=$4} END {print (a < 24 ? 0 : a - 24), (b < 24 ? 0 : b - 24), c + 24, d + 24}')
    import -window root -crop "$((x2 - x1))x$((y2 - y1))+$x1+$y1" +repage "$out/$3.png"
    echo "$out/$3.png"
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Where Pfadkunde's controls lie in its window: the menu bar is 24 pixels high, the button bar
# starts at 448 in the client area; `scale` multiplies for a display of a higher scale.
pfadkunde_click() {
    local w=$1 x=$2 y=$3 scale=${4:-1}
    click_at "$w" $((x * scale)) $(((24 + y) * scale))
}

choose_from_auswahl() {
    local w=$1 downs=$2 scale=${3:-1}
    click_at "$w" $((30 * scale)) $((12 * scale))
    for _ in $(seq "$downs"); do xdotool key Down; done
    xdotool key Return
    sleep 0.5
}

close_about() {
    local pid=$1 scale=${2:-1}
    local about
    about=$(window_of "$pid" '^ $')
    click_at "$about" $((169 * scale)) $((224 * scale)) 0.8
}

# Pfadkunde: the About box at the start, the title screen, the maze waiting at its first exit.
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
shot "$(window_of "$pid" '^ $')" pfadkunde-info 1
close_about "$pid"
shot "$main" pfadkunde-titel
choose_from_auswahl "$main" 1
# The pause slider to 0 by keys, then start: the run soon waits at its first exit.
pfadkunde_click "$main" 260 458
xdotool key End Home
pfadkunde_click "$main" 52 463
shot "$main" pfadkunde-ausgang 3
stop "$pid"

# Pfadkunde: the first solution of the eight queens.
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
choose_from_auswahl "$main" 2
pfadkunde_click "$main" 500 406
pfadkunde_click "$main" 52 463
shot "$main" pfadkunde-damen 1
stop "$pid"

# The window "Ablauf" beside the maze search: opened with F2 before the start, "Einzelschritt"
# ticked with its access key, then 40 steps with Space in that window.
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
choose_from_auswahl "$main" 1
xdotool key F2
ablauf=$(window_of "$pid" '^Ablauf$')
sleep 0.5
xdotool key alt+e
pfadkunde_click "$main" 52 463
xdotool windowactivate --sync "$ablauf"
for _ in $(seq 40); do
    xdotool key space
    sleep 0.05
done
shot "$ablauf" ablauf-labyrinth 1
both "$main" "$ablauf" ablauf-neben-labyrinth
stop "$pid"

# The window "Ablauf" at the first solution of the eight queens.
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
choose_from_auswahl "$main" 2
pfadkunde_click "$main" 500 406
xdotool key F2
ablauf=$(window_of "$pid" '^Ablauf$')
pfadkunde_click "$main" 52 463
shot "$ablauf" ablauf-damen 1
stop "$pid"

# The window "Ablauf" looking back: the maze waits at its first exit, and twelve steps back with
# Left in that window show the board and the open calls as they were ("Rückblick").
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
choose_from_auswahl "$main" 1
pfadkunde_click "$main" 260 458
xdotool key End Home
pfadkunde_click "$main" 52 463
xdotool key F2
ablauf=$(window_of "$pid" '^Ablauf$')
sleep 3
xdotool windowactivate --sync "$ablauf"
for _ in $(seq 12); do
    xdotool key Left
    sleep 0.05
done
both "$main" "$ablauf" ablauf-rueckblick
stop "$pid"

# Pfadkunde's maze editor beside the tab "Labyrinth" of "Ablauf": a shipped maze from the command
# line, then Ctrl+E and a wall drawn with Shift and the arrow keys.
pid=$( (cd "$run/pfadkunde" && exec ./Pfadkunde Labyrinthe/unerreichbar.labyrinth) >/dev/null 2>&1 &
       echo $!)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
sleep 0.5
xdotool key F2
ablauf=$(window_of "$pid" '^Ablauf$')
xdotool windowactivate --sync "$ablauf"
xdotool key ctrl+Tab
xdotool windowactivate --sync "$main"
xdotool key ctrl+e Down Down Down Right Right Right Right Right Right Right m
xdotool key shift+Right shift+Right shift+Right
both "$main" "$ablauf" pfadkunde-labyrinth-bearbeiten
stop "$pid"

# The page "Aufrufbaum" of "Ablauf" at the maze's second exit: opened with F2 before the start,
# the page chosen with Ctrl+Tab, the run at pause 0, the first gate opened with Space.
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
choose_from_auswahl "$main" 1
xdotool key F2
ablauf=$(window_of "$pid" '^Ablauf$')
sleep 0.5
xdotool key ctrl+Tab
xdotool windowactivate --sync "$main"
pfadkunde_click "$main" 260 458
xdotool key End Home
pfadkunde_click "$main" 52 463
sleep 3
xdotool key space
sleep 3
xdotool windowactivate --sync "$ablauf"
shot "$ablauf" ablauf-aufrufbaum-labyrinth 1
stop "$pid"

# The same page at the seventh solution of the eight queens.
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid"
choose_from_auswahl "$main" 2
pfadkunde_click "$main" 500 406
xdotool key F2
ablauf=$(window_of "$pid" '^Ablauf$')
sleep 0.5
xdotool key ctrl+Tab
xdotool windowactivate --sync "$main"
pfadkunde_click "$main" 52 463
sleep 1
for _ in $(seq 6); do
    xdotool key space
    sleep 0.3
done
xdotool windowactivate --sync "$ablauf"
shot "$ablauf" ablauf-aufrufbaum-damen 1
stop "$pid"

# Gitterzeig: the maze after "Ausgeben".
pid=$(start gitterzeig Gitterzeig)
w=$(window_of "$pid" Ausgabe)
click_at "$w" 92 418
shot "$w" gitterzeig
stop "$pid"

# Kachelgang: the walk stopped at the exit, about 27 seconds after "Starten".
pid=$(start kachelgang Kachelgang)
w=$(window_of "$pid" Backtracking)
click_at "$w" 347 548
for _ in $(seq 600); do
    xdotool search --all --pid "$pid" --onlyvisible --name Backtracking >/dev/null 2>&1 || break
    # "Weiter" appears at the stop; its place turns from the window's grey to the button's face.
    import -window "$w" -crop 1x1+262+548 txt:- 2>/dev/null | tail -1 | grep -q '#C0C0C0' || break
    sleep 0.2
done
shot "$w" kachelgang-ausgang 0.5
stop "$pid"

# At a display scale of 2: Pfadkunde's maze at its first exit.
export QT_SCALE_FACTOR=2
pid=$(start pfadkunde Pfadkunde)
main=$(window_of "$pid" Tutorial)
close_about "$pid" 2
choose_from_auswahl "$main" 1 2
pfadkunde_click "$main" 260 458 2
xdotool key End Home
pfadkunde_click "$main" 52 463 2
shot "$main" pfadkunde-ausgang-skala2 3
stop "$pid"
unset QT_SCALE_FACTOR

if command -v optipng >/dev/null; then
    optipng -quiet -o2 -strip all "$out"/*.png
fi
ls -l "$out"
