#!/usr/bin/env bash
# Builds the Debian package into a fresh folder and checks it as a packager would: lintian reports
# no error and no warning, the software-centre entries and menu entries pass their validators, each
# entry's id is its menu entry's, the copyright file is machine-readable, and `man` finds the German
# and the English manual pages.
# Usage: packageTest.sh <cpack> <CPackConfig.cmake> <source folder>
set -euo pipefail
cpack=$1
config=$2
source=$3
here=$(dirname "$0")
missing() { echo "FEHLER: $1 fehlt (scripts/deps.sh installiert es)" >&2; exit 1; }
for tool in lintian appstreamcli desktop-file-validate dpkg-deb man; do
    command -v "$tool" >/dev/null || missing "$tool"
done
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import debian.copyright' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || missing python3-debian
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

# CPACK_STRIP_FILES strips the programs while they are staged: no second, release build is needed.
"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; echo "FEHLER: cpack ist gescheitert" >&2; exit 1; }
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FEHLER: nicht genau ein Paket in $work/out" >&2
    exit 1
fi
deb=${debs[0]}

# Info, pedantic and experimental tags are shown for the reader; errors and warnings fail. An
# override that no longer matches anything is stale and fails too.
lintian --display-info --pedantic --display-experimental --fail-on error,warning "$deb" \
    >"$work/lintian.log" 2>&1 || fail "lintian meldet Fehler oder Warnungen"
grep -v 'running with root privileges' "$work/lintian.log" || true
grep -q 'unused-override' "$work/lintian.log" && fail "eine lintian-Ausnahme greift nicht mehr"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# lintian does not read the copyright file's fields in a binary package; python-debian does.
"$python" "$here/copyrightCheck.py" "$root/usr/share/doc/torvelin/copyright" "$source" \
    || fail "copyright"

# Every override carries its reason on the line above it.
overrides="$root/usr/share/lintian/overrides/torvelin"
if [ -f "$overrides" ]; then
    awk '/^[^#[:space:]]/ && prev !~ /^# ./ { print; bad = 1 } { prev = $0 } END { exit bad }' \
        "$overrides" || fail "lintian-Ausnahme ohne Begründung darüber"
fi

for program in pfadkunde gitterzeig kachelgang; do
    id="de.torvelin.$program"
    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    entry="$root/usr/share/applications/$id.desktop"
    [ -f "$metainfo" ] || { fail "fehlt: $id.metainfo.xml"; continue; }
    [ -f "$entry" ] || { fail "fehlt: $id.desktop"; continue; }
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "$id.metainfo.xml ist ungültig"
    desktop-file-validate "$entry" || fail "$id.desktop ist ungültig"
    grep -qxF "  <id>$id</id>" "$metainfo" || fail "$id.metainfo.xml: eine andere id"
    grep -qxF "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "$id.metainfo.xml: startet nicht $id.desktop"

    for lang in de C; do
        expected="$root/usr/share/man/man1/$program.1.gz"
        [ "$lang" = de ] && expected="$root/usr/share/man/de/man1/$program.1.gz"
        found=$(MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man -L "$lang" -w "$program" 2>&1) \
            || true
        [ "$found" = "$expected" ] || fail "man -L $lang $program findet »$found«, nicht $expected"
    done
done
# The whole tree as a software centre reads it: each entry with its menu entry and icon.
appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli validate-tree"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "Paket geprüft: $(basename "$deb")"
