# hello.sh: the checks on hello.exe and hello_unicode.exe: each starts, greets at (20, 20) in its client area, says
# hello in a message box of its own when its button is clicked, the box goes with Enter, and Alt+F4 ends it with code 0.
#
# Sourced by tests/windows-build/run after harness.sh, whose functions and variables it uses; CheckHello EXE KEEP runs
# them and leaves pictures in KEEP, named after the program.
# shellcheck shell=bash disable=SC2154

# The program's layout in client coordinates, as tests/install/hello/Hello.cpp lays it out.
kHelloTitle=Hello
kHelloTextX=20
kHelloTextY=20
kHelloButtonX=20
kHelloButtonY=60
kHelloButtonWidth=120
kHelloButtonHeight=28
# How far below and right of the point TextOut is given the first ink may lie: the cell's internal leading and the
# first letter's side bearing, in any system font.
kHelloInkSlack=8

# InkBox WIDTH TOP BOTTOM: reads pixels as AreaPixels prints them, for an area WIDTH wide whose first pixel is
# background, and prints "LEFT TOP RIGHT BOTTOM" of everything else in rows TOP to BOTTOM; nothing if all of it is
# background.
InkBox() {
    awk -v width="$1" -v top="$2" -v bottom="$3" '
        NR == 1 { background = $0 }
        {
            i = NR - 1; x = i % width; y = int(i / width)
            if (y < top || y > bottom || $0 == background) { next }
            if (!found || x < l) { l = x }
            if (!found || x > r) { r = x }
            if (!found || y < t) { t = y }
            if (!found || y > b) { b = y }
            found = 1
        }
        END { if (found) { print l, t, r, b } }'
}

# TitledWindows: the X windows on the screen titled as the program's windows are, one id a line. A window manager's
# frame around a window has no title of its own, so this finds the program's windows under one too.
TitledWindows() {
    xdotool search --onlyvisible --name "^$kHelloTitle\$" 2>/dev/null | sort || true
}

# WaitForGone WINDOW: succeeds once that window is no longer on the screen.
WaitForGone() {
    local deadline
    deadline=$(Deadline "$kChangeTimeout")
    while Before "$deadline"; do
        if ! TitledWindows | grep -qx "$1"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

CheckHello() {
    local exe=$1 keep=$2 name
    name=$(basename "$exe" .exe)
    StartProgram "$name" "$exe"
    WaitForWindow "$kHelloTitle"
    local window=$foundWindow
    local winX winY winW winH
    read -r winX winY winW winH < <(Geometry "$window")
    Note "X window ${winW}x${winH} at $winX,$winY"

    # The client area's origin is found from what the program paints, not assumed: the button is all there is below
    # the greeting, so what is not background there is the button's own rectangle. Its first painting may come a
    # little after the window is mapped.
    local button="" deadline
    deadline=$(Deadline "$kChangeTimeout")
    while [ -z "$button" ] && Before "$deadline"; do
        button=$(AreaPixels "$winX" "$winY" "$winW" "$winH" |
            InkBox "$winW" $((kHelloTextY + kHelloButtonY / 2)) "$winH")
        if [ -z "$button" ]; then
            sleep 0.1
        fi
    done
    [ -n "$button" ] || Fail "no button was painted in the window"
    local left top right bottom
    read -r left top right bottom <<<"$button"
    if [ $((right - left + 1)) -ne "$kHelloButtonWidth" ] || [ $((bottom - top + 1)) -ne "$kHelloButtonHeight" ]; then
        Fail "the button is $((right - left + 1))x$((bottom - top + 1)), not ${kHelloButtonWidth}x${kHelloButtonHeight}"
    fi
    local clientX=$((winX + left - kHelloButtonX)) clientY=$((winY + top - kHelloButtonY))
    local inset=$((clientX - winX))
    local clientWidth=$((winW - 2 * inset)) clientHeight=$((winY + winH - inset - clientY))
    Note "client area ${clientWidth}x${clientHeight} at $clientX,$clientY (frame inside the X window: $inset," \
        "above the client area: $((clientY - winY)))"

    # The greeting is the only ink above the button; TextOut puts its cell's top left corner at the point given,
    # so the ink starts there or a little right of and below it, never above or left of it.
    local greeting
    greeting=$(AreaPixels "$clientX" "$clientY" "$clientWidth" "$((kHelloButtonY - 1))" |
        InkBox "$clientWidth" 0 $((kHelloButtonY - 2)))
    [ -n "$greeting" ] || Fail "no greeting was painted above the button"
    read -r left top right bottom <<<"$greeting"
    if [ "$left" -lt "$kHelloTextX" ] || [ "$left" -gt $((kHelloTextX + kHelloInkSlack)) ] ||
        [ "$top" -lt "$kHelloTextY" ] || [ "$top" -gt $((kHelloTextY + kHelloInkSlack)) ]; then
        Fail "the greeting's ink starts at $left,$top in the client area, not just right of and below" \
            "$kHelloTextX,$kHelloTextY"
    fi
    Note "greeting's ink from $left,$top to $right,$bottom in the client area"
    Screenshot "$keep/$name-start.png"

    # The message box is a top-level window of its own, with the same title as the main window.
    local windows box boxX boxY boxW boxH
    windows=$(TitledWindows)
    # The previous program's click left the pointer on the button, and a move there would wait for a motion that
    # never comes: the pointer is parked in the screen's corner first, where no check leaves it.
    xdotool mousemove --sync 0 0
    Click $((clientX + kHelloButtonX + kHelloButtonWidth / 2)) $((clientY + kHelloButtonY + kHelloButtonHeight / 2))
    box=$(WaitForNew TitledWindows "$windows") || Fail "a click on \"Say hello\" opened no window titled \"$kHelloTitle\""
    read -r boxX boxY boxW boxH < <(Geometry "$box")
    Note "message box: X window ${boxW}x${boxH} at $boxX,$boxY"
    Screenshot "$keep/$name-message-box.png"

    # Keys go to the active window; without a window manager nobody activates the box, so it is given the focus
    # as a click on it would.
    local pressed
    pressed=$(Seconds)
    xdotool windowfocus --sync "$box" key Return
    WaitForGone "$box" || Fail "Enter did not close the message box"
    Note "Enter closed the message box in $(Elapsed "$pressed") s"

    # Alt+F4 is the window menu's Close; under openbox, openbox takes the key and asks the window to close, which
    # comes to the same.
    pressed=$(Seconds)
    xdotool windowfocus --sync "$window" key alt+F4
    ExpectExit 0
    Note "it ended $(Elapsed "$pressed") s after Alt+F4"
}
