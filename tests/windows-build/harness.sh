# harness.sh: the shared part of tests/windows-build/run: a private prefix and X server, starting a Windows program
# under an independent implementation of the platform, and the looks, clicks and waits that checks are made of.
#
# Sourced by tests/windows-build/run; a program's checks (tests/windows-build/<program>.sh) use only the functions here.
# Every function that fails says why in one line through Fail, which ends the run; Cleanup runs on every path.
# Some variables set here are read only by the checks.
# shellcheck shell=bash disable=SC2034

# The only two commands of the implementation that the harness runs; tests/windows-build/run installs their package.
kRunner=/usr/lib/wine/wine64
kServer=/usr/lib/wine/wineserver64

# The first start of a new prefix builds it, which takes far longer than any later start.
kPrefixTimeout=180
kAppearTimeout=60
kChangeTimeout=10
kEndTimeout=30

scratchDir=""
keepDir=""
xvfbPid=""
managerPid=""
# What the program runs under, "bare" or the window manager's name, for what it reports.
windowManager=""
programPid=""
programLog=""
programName=""
programStarted=""
foundWindow=""

Fail() {
    echo "windows: ${programName:+$programName: }$*" >&2
    if [ -n "$programLog" ] && [ -s "$programLog" ]; then
        echo "windows: the program wrote:" >&2
        sed 's/^/    /' "$programLog" >&2
    fi
    if [ -n "${DISPLAY:-}" ] && [ -n "$keepDir" ]; then
        if Screenshot "$keepDir/failure.png" 2>/dev/null; then
            echo "windows: the screen at the failure: $keepDir/failure.png" >&2
        fi
    fi
    exit 1
}

Note() {
    echo "windows: ${programName:+$programName: }$*"
}

Seconds() {
    date +%s.%N
}

# Deadline SECONDS: the time, in whole seconds, that many seconds from now; Before DEADLINE holds until then. The
# waits count time, not tries, as each try takes a while of its own.
Deadline() {
    echo $(($(date +%s) + $1))
}

Before() {
    [ "$(date +%s)" -lt "$1" ]
}

Elapsed() {
    awk -v from="$1" -v to="$(Seconds)" 'BEGIN { printf "%.1f", to - from }'
}

# Whatever was started is ended here, on success, failure or interruption alike: the program, the server that
# holds the prefix's state, the X server, and the scratch folder with the prefix in it.
Cleanup() {
    if [ -n "$programPid" ] && kill -0 "$programPid" 2>/dev/null; then
        kill "$programPid" 2>/dev/null || true
    fi
    if [ -n "$scratchDir" ] && [ -d "$scratchDir/prefix" ]; then
        WINEPREFIX="$scratchDir/prefix" timeout 20 "$kServer" -k 2>/dev/null || true
        # A server told to end waits for its clients; one that still has not ended is stopped outright.
        WINEPREFIX="$scratchDir/prefix" timeout 5 "$kServer" -k9 2>/dev/null || true
    fi
    StopWindowManager
    if [ -n "$xvfbPid" ]; then
        kill "$xvfbPid" 2>/dev/null || true
        wait "$xvfbPid" 2>/dev/null || true
    fi
    if [ -n "$scratchDir" ]; then
        rm -rf "$scratchDir"
    fi
}

# A private X server on a display number it chooses itself, so that runs side by side never meet.
StartDisplay() {
    local numberFile="$scratchDir/display"
    : >"$numberFile"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberFile" >"$scratchDir/xvfb.log" 2>&1 &
    xvfbPid=$!
    local deadline
    deadline=$(Deadline 10)
    while [ ! -s "$numberFile" ]; do
        if ! kill -0 "$xvfbPid" 2>/dev/null || ! Before "$deadline"; then
            Fail "no X server could be started: $(tail -n 1 "$scratchDir/xvfb.log")"
        fi
        sleep 0.1
    done
    DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
    export DISPLAY
    Note "private X server on $DISPLAY"
}

# A prefix of its own in the scratch folder, and a home of its own, so that nothing is read from or written to the
# user's: no menu entries, file associations or desktop links, and the installers that would download a runtime
# and a browser engine are switched off, so nothing is fetched.
StartPrefix() {
    mkdir -p "$scratchDir/home"
    export HOME="$scratchDir/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export WINEPREFIX="$scratchDir/prefix"
    export WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    local started
    started=$(Seconds)
    local code=0
    timeout "$kPrefixTimeout" "$kRunner" wineboot.exe --init >"$scratchDir/prefix.log" 2>&1 || code=$?
    if [ "$code" -ne 0 ]; then
        sed 's/^/    /' "$scratchDir/prefix.log" >&2
        if [ "$code" -eq 124 ]; then
            Fail "the new prefix was not ready within $kPrefixTimeout seconds"
        fi
        Fail "the new prefix could not be made (code $code)"
    fi
    Note "new prefix made in $(Elapsed "$started") s"
}

# StartSession: the X server and the prefix; tests/windows-build/run calls it once for all the programs.
StartSession() {
    keepDir=$1
    # Pictures of an earlier run, a failure's above all, would mislead beside this run's.
    rm -rf "$keepDir"
    mkdir -p "$keepDir"
    scratchDir=$(mktemp -d)
    trap Cleanup EXIT
    trap 'exit 130' INT TERM
    StartDisplay
    StartPrefix
}

# StartWindowManager: openbox on the private display, with its own default settings (the home is the private
# one), until StopWindowManager; the checks then see the program framed as on a desktop.
StartWindowManager() {
    openbox --sm-disable >"$scratchDir/openbox.log" 2>&1 &
    managerPid=$!
    local deadline
    deadline=$(Deadline 10)
    # A window manager announces itself on the root window once it manages the screen.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$managerPid" 2>/dev/null || ! Before "$deadline"; then
            Fail "openbox did not start: $(tail -n 1 "$scratchDir/openbox.log")"
        fi
        sleep 0.1
    done
}

StopWindowManager() {
    if [ -n "$managerPid" ]; then
        kill "$managerPid" 2>/dev/null || true
        wait "$managerPid" 2>/dev/null || true
        managerPid=""
    fi
}

# FinishSession: after the last program, that the prefix kept to itself: nothing was downloaded into the private
# home's cache, where installers that fetch a runtime would keep it (openbox keeps only its log there), and no
# desktop entry was made.
FinishSession() {
    programName=""
    programLog=""
    local fetched entries
    fetched=$(find "$XDG_CACHE_HOME" -type f -not -path "$XDG_CACHE_HOME/openbox/*" 2>/dev/null | head -n 3)
    [ -z "$fetched" ] || Fail "something was downloaded: $fetched"
    entries=$(find "$HOME" -name '*.desktop' 2>/dev/null | head -n 3)
    [ -z "$entries" ] || Fail "desktop entries were made: $entries"
}

# StartProgram NAME EXE [ARGUMENTS...]: starts the program in the background; NAME and windowManager prefix what it
# reports.
StartProgram() {
    programName="$1${windowManager:+ ($windowManager)}"
    programLog="$scratchDir/$1${windowManager:+-$windowManager}.log"
    shift
    programStarted=$(Seconds)
    "$kRunner" "$@" >"$programLog" 2>&1 &
    programPid=$!
}

# WaitForWindow TITLE: sets foundWindow to the X window of the program's top-level window with that title, once
# it is on the screen.
WaitForWindow() {
    local title=$1 window="" code deadline
    deadline=$(Deadline "$kAppearTimeout")
    while Before "$deadline"; do
        if ! kill -0 "$programPid" 2>/dev/null; then
            wait "$programPid" && code=0 || code=$?
            programPid=""
            Fail "the program ended with code $code before its window \"$title\" appeared"
        fi
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            Note "window \"$title\" on the screen $(Elapsed "$programStarted") s after the start"
            foundWindow=$window
            return 0
        fi
        sleep 0.1
    done
    Fail "no window titled \"$title\" appeared within $kAppearTimeout seconds"
}

# Geometry WINDOW: "X Y WIDTH HEIGHT" of the X window on the screen (its own area, without any frame that a window
# manager adds around it).
Geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# The top-level X windows on the screen, one id a line; the implementation keeps 1 by 1 helper windows, which are
# left out.
VisibleWindows() {
    xwininfo -root -children | awk '$1 ~ /^0x/ && $0 !~ / 1x1\+/ { print $1 }' | sort
}

# WaitForNew LISTER BEFORE: the first window that the function LISTER lists (one id a line, sorted) and the list
# BEFORE (as LISTER printed it earlier) does not.
WaitForNew() {
    local lister=$1 before=$2 fresh deadline
    deadline=$(Deadline "$kChangeTimeout")
    while Before "$deadline"; do
        fresh=$(comm -13 <(echo "$before") <("$lister") | head -n 1)
        if [ -n "$fresh" ]; then
            echo "$fresh"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# WaitForNewWindow BEFORE: the first visible top-level window that is not in the list BEFORE (as VisibleWindows
# printed it), such as a popup menu.
WaitForNewWindow() {
    WaitForNew VisibleWindows "$1"
}

# ScreenImage: the whole screen as the X server holds it, as a PPM image with 8 bits a sample.
ScreenImage() {
    # A server that no longer answers must not hold up the report of a failure.
    timeout 10 xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 2>/dev/null
}

# Screenshot FILE: the whole screen as the X server holds it, as PNG.
Screenshot() {
    ScreenImage | pnmtopng >"$1"
}

# AreaDigest X Y WIDTH HEIGHT: a digest of that part of the screen, to tell whether it changed.
AreaDigest() {
    ScreenImage | pamcut -left "$1" -top "$2" -width "$3" -height "$4" | md5sum |
        cut -d ' ' -f 1
}

# AreaPixels X Y WIDTH HEIGHT: that part of the screen as plain text, one pixel "R G B" a line, row by row.
AreaPixels() {
    ScreenImage | pamcut -left "$1" -top "$2" -width "$3" -height "$4" |
        ppmtoppm | pnmtoplainpnm | awk '
            { for (i = 1; i <= NF; i++) { if (++token > 4) { pixel = pixel $i; if (token % 3 == 1) { print pixel; pixel = "" } else { pixel = pixel " " } } } }'
}

# SaveArea FILE X Y WIDTH HEIGHT: that part of the screen, as PNG.
SaveArea() {
    local file=$1
    shift
    ScreenImage | pamcut -left "$1" -top "$2" -width "$3" -height "$4" |
        pnmtopng >"$file"
}

Click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# WaitForChange DIGEST X Y WIDTH HEIGHT: succeeds once that part of the screen no longer has DIGEST.
WaitForChange() {
    local digest=$1 deadline
    shift
    deadline=$(Deadline "$kChangeTimeout")
    while Before "$deadline"; do
        if [ "$(AreaDigest "$@")" != "$digest" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# ExpectExit CODE: the program ends within the time allowed, with that exit code.
ExpectExit() {
    local expected=$1 code deadline
    deadline=$(Deadline "$kEndTimeout")
    while kill -0 "$programPid" 2>/dev/null; do
        if ! Before "$deadline"; then
            Fail "the program did not end within $kEndTimeout seconds"
        fi
        sleep 0.1
    done
    wait "$programPid" && code=0 || code=$?
    programPid=""
    if [ "$code" -ne "$expected" ]; then
        Fail "the program ended with code $code, not $expected"
    fi
    Note "ended with code $code"
}
