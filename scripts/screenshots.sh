#!/usr/bin/env bash
# Makes the screenshots of docs/screenshots again: builds the programs, runs them on virtual
# displays with a window manager, drives them with mouse and keys like a user and writes the PNGs.
# Usage: scripts/screenshots.sh [--out DIR] [--screen WxH]
#   --out DIR     writes the pictures to DIR instead of docs/screenshots
#   --screen WxH  the screen of every picture that has no size of its own (default 1600x1300);
#                 the pictures named after a screen size are always made on that size;
#                 pfadkunde-ausgang-skala2 needs at least 1280x1024 and is left out below
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/docs/screenshots"
screen=1600x1300

usage() { sed -n '4,8s/^# \{0,1\}//p' "$0"; }
while [ $# -gt 0 ]; do
    case $1 in
        --out) [ $# -ge 2 ] || { usage >&2; exit 2; }; out=$2; shift 2 ;;
        --out=*) out=${1#--out=}; shift ;;
        --screen) [ $# -ge 2 ] || { usage >&2; exit 2; }; screen=$2; shift 2 ;;
        --screen=*) screen=${1#--screen=}; shift ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
done
if ! [[ $screen =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]]; then
    echo "--screen erwartet BREITExHÖHE, etwa 1366x768, nicht »$screen«" >&2
    exit 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
run="$root/build/release/run"

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
# Each start sees a fresh user: no zoom remembered from the last picture or from the user's own.
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
# The program, the window manager and the display now running; empty once ended.
pid="" wm_pid="" xvfb_pid=""
cleanup() {
    for p in $pid $wm_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

end_program() {
    stop "$pid"
    pid=""
}

# A display of the given size, numbered by the server, with a window manager for the frames.
display_start() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r -t 10 _ xvfb_pid <&3
    local display
    if ! read -r -t 10 display <&3; then
        echo "Xvfb startet nicht" >&2
        return 1
    fi
    export DISPLAY=":$display"
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    # Openbox names itself on the root window once it manages the screen.
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            return
        fi
        sleep 0.1
    done
    echo "openbox startet nicht" >&2
    return 1
}

display_stop() {
    stop "$wm_pid"
    wm_pid=""
    # Xvfb is no child of this shell: it is waited for by its process id.
    kill "$xvfb_pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    xvfb_pid=""
    exec 3<&-
}

# Starts a program in its folder, as the launcher does, and prints its process id.
start() {
    rm -rf "$XDG_CONFIG_HOME"
    (cd "$run/$1" && shift && exec "./$@") >/dev/null 2>&1 &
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

# The colour of one pixel of a window, as #RRGGBB.
pixel_of() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1
}

# A checksum of what a window shows.
picture_of() {
    import -window "$1" rgb:- 2>/dev/null | md5sum
}

# Waits until the window shows something else than the picture `before` and then holds still for
# a second: a run held by a question or a stop. At most a minute.
until_still() {
    local w=$1 before=$2 last now same=0
    last=$before
    for _ in $(seq 300); do
        sleep 0.2
        now=$(picture_of "$w")
        if [ "$now" != "$before" ] && [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && return
        else
            same=0
        fi
        last=$now
    done
    echo "Das Fenster kommt nicht zur Ruhe" >&2
    return 1
}

# Space in "Ablauf", the given number of times: each a step of the run with "Einzelschritt"
# ticked, the next sent once the window shows the step (at most five seconds each).
steps_in_ablauf() {
    local before
    for _ in $(seq "$1"); do
        before=$(picture_of "$ablauf")
        xdotool key space
        for _ in $(seq 100); do
            [ "$(picture_of "$ablauf")" != "$before" ] && break
            sleep 0.05
        done
    done
}

# Keys to a window, then waits until it holds still after them.
keys_then_still() {
    local w=$1 before
    shift
    before=$(picture_of "$w")
    xdotool key "$@"
    until_still "$w" "$before"
}

shot() {
    sleep "${3:-0.5}"
    import -window "$1" -frame "$out/$2.png"
    echo "$out/$2.png"
}

# The whole screen, as a student sees it.
screen_shot() {
    sleep "${2:-0.5}"
    # The pointer to the screen's corner at the bottom left, off the windows.
    xdotool mousemove 0 "$(($(xdotool getdisplaygeometry | cut -d' ' -f2) - 1))"
    import -window root "$out/$1.png"
    echo "$out/$1.png"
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

# Where Pfadkunde's controls lie in its window: the menu bar is 24 pixels high, the button bar
# starts at 448 in the client area; `scale` multiplies for a display of a higher scale.
pfadkunde_click() {
    local w=$1 x=$2 y=$3 scale=${4:-1}
    click_at "$w" $((x * scale)) $(((24 + y) * scale))
}

# Waits until Pfadkunde's green gate "Weiter" shows: the run waits at an exit. At most a minute.
until_gate() {
    local w=$1 scale=${2:-1}
    for _ in $(seq 600); do
        [ "$(pixel_of "$w" $((470 * scale)) $(((24 + 460) * scale)))" = '#008000' ] && return
        sleep 0.1
    done
    echo "Das Tor »Weiter« erscheint nicht" >&2
    return 1
}

# Waits, at most five seconds, until the gate has gone after a key.
until_gate_gone() {
    local w=$1
    for _ in $(seq 100); do
        [ "$(pixel_of "$w" 470 484)" = '#008000' ] || return 0
        sleep 0.05
    done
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

# Pfadkunde after its About box, with the demonstration chosen from "Auswahl" (1 maze, 2 queens);
# sets `pid` and `main`.
pfadkunde_with() {
    pid=$(start pfadkunde Pfadkunde)
    main=$(window_of "$pid" Tutorial)
    close_about "$pid"
    choose_from_auswahl "$main" "$1"
}

# The eight queens picked in the list beside the board.
pick_eight_queens() {
    pfadkunde_click "$main" 500 406
}

# Opens "Ablauf" with F2 from the main window and gives it the keyboard; sets `ablauf`.
open_ablauf() {
    xdotool key F2
    ablauf=$(window_of "$pid" '^Ablauf$')
    xdotool windowactivate --sync "$ablauf"
}

# From the main window: pause 0, "Start", Space at the first gate; returns at the second.
to_second_exit() {
    xdotool windowactivate --sync "$main"
    pfadkunde_click "$main" 260 458
    xdotool key End Home
    pfadkunde_click "$main" 52 463
    until_gate "$main"
    xdotool key space
    until_gate_gone "$main"
    until_gate "$main"
}

# The pictures of the main screen, or of the one --screen names.
pictures_on_main_screen() {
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
    until_gate "$main"
    shot "$main" pfadkunde-ausgang 1
    end_program

    # Pfadkunde: the first solution of the eight queens.
    pfadkunde_with 2
    pick_eight_queens
    pfadkunde_click "$main" 52 463
    shot "$main" pfadkunde-damen 1
    end_program

    # Pfadkunde zoomed to 150 % with Ctrl+Plus twice, the maze search about four seconds after F5.
    pfadkunde_with 1
    local size
    size=$(xdotool getwindowgeometry "$main" | awk '/Geometry/ {print $2}')
    xdotool key ctrl+plus ctrl+plus
    for _ in $(seq 50); do
        [ "$(xdotool getwindowgeometry "$main" | awk '/Geometry/ {print $2}')" != "$size" ] && break
        sleep 0.1
    done
    xdotool key F5
    shot "$main" pfadkunde-zoom-150 4
    end_program

    # The window "Ablauf" beside the maze search: opened with F2 before the start, "Einzelschritt"
    # ticked with its access key, then 40 steps with Space in that window.
    pfadkunde_with 1
    open_ablauf
    sleep 0.5
    xdotool key alt+e
    pfadkunde_click "$main" 52 463
    xdotool windowactivate --sync "$ablauf"
    steps_in_ablauf 40
    shot "$ablauf" ablauf-labyrinth 1
    both "$main" "$ablauf" ablauf-neben-labyrinth
    end_program

    # The window "Ablauf" at the first solution of the eight queens.
    pfadkunde_with 2
    pick_eight_queens
    open_ablauf
    pfadkunde_click "$main" 52 463
    shot "$ablauf" ablauf-damen 1
    end_program

    # The window "Ablauf" looking back: the maze waits at its first exit, and twelve steps back with
    # Left in that window show the board and the open calls as they were ("Rückblick").
    pfadkunde_with 1
    pfadkunde_click "$main" 260 458
    xdotool key End Home
    pfadkunde_click "$main" 52 463
    until_gate "$main"
    # Opened during a run, "Ablauf" leaves the keyboard with the program for a moment.
    xdotool key F2
    ablauf=$(window_of "$pid" '^Ablauf$')
    sleep 1
    xdotool windowactivate --sync "$ablauf"
    for _ in $(seq 12); do
        xdotool key Left
        sleep 0.05
    done
    both "$main" "$ablauf" ablauf-rueckblick
    end_program

    # Pfadkunde's maze editor beside the tab "Labyrinth" of "Ablauf": a shipped maze from the
    # command line, then Ctrl+E and a wall drawn with Shift and the arrow keys.
    pid=$(start pfadkunde Pfadkunde Labyrinthe/unerreichbar.labyrinth)
    main=$(window_of "$pid" Tutorial)
    close_about "$pid"
    sleep 0.5
    open_ablauf
    # The tab "Labyrinth" is the last but one: back from the first, past "Eigene Suche".
    xdotool key ctrl+shift+Tab ctrl+shift+Tab
    xdotool windowactivate --sync "$main"
    xdotool key ctrl+e Down Down Down Right Right Right Right Right Right Right m
    xdotool key shift+Right shift+Right shift+Right
    both "$main" "$ablauf" pfadkunde-labyrinth-bearbeiten
    end_program

    # The page "Aufrufbaum" of "Ablauf" at the maze's second exit: opened with F2 before the
    # start, the page chosen with Ctrl+Tab, the run at pause 0, the first gate opened with Space.
    pfadkunde_with 1
    open_ablauf
    sleep 0.5
    xdotool key ctrl+Tab
    to_second_exit
    xdotool windowactivate --sync "$ablauf"
    shot "$ablauf" ablauf-aufrufbaum-labyrinth 1
    end_program

    # A student's own search: the model solution from the command line, the run waiting at the
    # second exit at pause 0, "Ablauf" on the page "Programm" (where a run of the student's code
    # begins) with the student's line being run; then on its tab "Eigene Suche", the last.
    pid=$(start pfadkunde Pfadkunde Suchen/musterloesung.py)
    main=$(window_of "$pid" Tutorial)
    close_about "$pid"
    sleep 0.5
    open_ablauf
    sleep 0.5
    to_second_exit
    both "$main" "$ablauf" eigene-suche-ausgang
    xdotool windowactivate --sync "$ablauf"
    xdotool key ctrl+shift+Tab
    shot "$ablauf" eigene-suche-tab 1
    end_program

    # The same page at the seventh solution of the eight queens.
    pfadkunde_with 2
    pick_eight_queens
    open_ablauf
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
    end_program

    # Gitterzeig: the maze after "Ausgeben".
    pid=$(start gitterzeig Gitterzeig)
    w=$(window_of "$pid" Ausgabe)
    click_at "$w" 92 418
    shot "$w" gitterzeig
    end_program

    # Kachelgang: the walk stopped at the exit, about 27 seconds after "Starten".
    pid=$(start kachelgang Kachelgang)
    w=$(window_of "$pid" Backtracking)
    click_at "$w" 347 548
    for _ in $(seq 600); do
        xdotool search --all --pid "$pid" --onlyvisible --name Backtracking >/dev/null 2>&1 || break
        # "Weiter" appears at the stop; its place turns from the window's grey to the button's face.
        [ "$(pixel_of "$w" 262 548)" = '#C0C0C0' ] || break
        sleep 0.2
    done
    shot "$w" kachelgang-ausgang 0.5
    end_program

    # At a display scale of 2: Pfadkunde's maze at its first exit. The window is 1266 x 1019.
    local width=${screen%x*} height=${screen#*x}
    if [ "$width" -lt 1280 ] || [ "$height" -lt 1024 ]; then
        echo "pfadkunde-ausgang-skala2 ausgelassen: braucht einen Bildschirm ab 1280x1024" >&2
        return
    fi
    export QT_SCALE_FACTOR=2
    pid=$(start pfadkunde Pfadkunde)
    main=$(window_of "$pid" Tutorial)
    close_about "$pid" 2
    choose_from_auswahl "$main" 1 2
    pfadkunde_click "$main" 260 458 2
    xdotool key End Home
    pfadkunde_click "$main" 52 463 2
    until_gate "$main" 2
    shot "$main" pfadkunde-ausgang-skala2 1
    end_program
    unset QT_SCALE_FACTOR
}

# On a laptop's 1366 x 768: "Ablauf" beside the board with "Einzelschritt" and "Koordinaten"
# ticked, 25 steps with Space, then the open call Suche(4, 13) chosen: a click into the list, Down
# to the innermost call and Up twice. The call is outlined on the numbered board.
ablauf_beside_board() {
    pfadkunde_with 1
    open_ablauf
    # Einzelschritt last: Space steps the run from that check box.
    keys_then_still "$ablauf" alt+k alt+e
    keys_then_still "$ablauf" F5
    steps_in_ablauf 25
    click_at "$ablauf" 200 440
    for _ in $(seq 30); do xdotool key Down; done
    xdotool key Up Up
    screen_shot ablauf-neben-brett-1366 1
    end_program
}

# Keys to "Ablauf", then the keyboard back to the main window, once "Ablauf" shows their effect
# (an inactive window blinks no text cursor).
ticked_in_ablauf() {
    local before
    before=$(picture_of "$ablauf")
    xdotool key "$@"
    xdotool windowactivate --sync "$main"
    until_still "$ablauf" "$before"
}

# The three questions of "Vorhersagen" on the screen of the given size, each open: "Vorhersagen"
# ticked in "Ablauf" (F2) with its access key, "alle … Schritte" typed after Alt+A, F5 in the
# main window, then the answers by digit in the main window.
predictions() {
    local width=${1%x*} before
    # The maze: the first question comes at the first cell marked.
    pfadkunde_with 1
    open_ablauf
    ticked_in_ablauf alt+v
    keys_then_still "$ablauf" F5
    screen_shot "vorhersage-labyrinth-$width"
    end_program

    # The exit question at the first exit, one question in 60 steps: the first, at the first
    # cell, answered wrongly with 2 ("unten"); the next comes with the stop at the exit.
    pfadkunde_with 1
    open_ablauf
    ticked_in_ablauf alt+v alt+a ctrl+a 6 0
    keys_then_still "$ablauf" F5
    xdotool key 2
    until_gate "$main"
    screen_shot "vorhersage-ausgang-$width" 1
    end_program

    # The eight queens, a question at every call: 1 and 3, both right, then the third row's.
    pfadkunde_with 2
    pick_eight_queens
    open_ablauf
    ticked_in_ablauf alt+v alt+a ctrl+a 1
    keys_then_still "$ablauf" F5
    keys_then_still "$ablauf" 1
    keys_then_still "$ablauf" 3
    screen_shot "vorhersage-damen-$width"
    end_program
}

display_start "$screen"
pictures_on_main_screen
display_stop

display_start 1366x768
ablauf_beside_board
display_stop

for size in 1280x720 1920x1080; do
    display_start "$size"
    predictions "$size"
    display_stop
done

if command -v optipng >/dev/null; then
    optipng -quiet -o2 -strip all "$out"/*.png
fi
ls -l "$out"
