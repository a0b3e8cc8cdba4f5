# static-demo.sh: the checks on StaticDemo.exe: it starts, its client area is 360 by 310, every button changes the
# static control, and File, Exit ends it with code 0.
#
# Sourced by tests/windows-build/run after harness.sh, whose functions and variables it uses; CheckStaticDemo EXE KEEP runs
# them and leaves pictures in KEEP.
# shellcheck shell=bash disable=SC2154

# The program's layout in client coordinates, as demo/DemoSetup.cpp lays it out.
kDemoClientWidth=360
kDemoClientHeight=310
kDemoStaticX=10
kDemoStaticY=10
kDemoStaticWidth=150
kDemoStaticHeight=35
kDemoButtonX=70
kDemoButtonTop=50
kDemoButtonPitch=36
kDemoButtonWidth=200
kDemoButtonHeight=34
kDemoButtons=("SS_LEFT" "SS_RIGHT" "SS_CENTER" "Change EdgeStyle" "Text = Text+" "Border On/Off" "Change Color")

# FindWhiteRun WIDTH RUN: reads pixels as AreaPixels prints them, for an area WIDTH wide, and prints "X Y" of the
# first run of exactly RUN white pixels in a row, and how many white pixels stand in its first column from there
# down; nothing if no row has one.
FindWhiteRun() {
    awk -v width="$1" -v run="$2" '
        function close_run() {
            if (length_ == run && !found) { found = 1; fx = start; fy = y }
            length_ = 0
        }
        {
            i = NR - 1; x = i % width; y = int(i / width)
            if (x == 0) { close_run() }
            white[i] = ($1 == 255 && $2 == 255 && $3 == 255)
            if (white[i]) { if (length_ == 0) { start = x } length_++ } else { close_run() }
        }
        END {
            close_run()
            if (!found) { exit }
            down = 0
            for (j = fy * width + fx; j < NR && white[j]; j += width) { down++ }
            print fx, fy, down
        }'
}

CheckStaticDemo() {
    local exe=$1 keep=$2
    StartProgram StaticDemo "$exe"
    WaitForWindow StaticDemo
    local window=$foundWindow
    local winX winY winW winH
    read -r winX winY winW winH < <(Geometry "$window")
    Note "X window ${winW}x${winH} at $winX,$winY"

    # The client area's origin is found from what the program paints, not assumed: the static control is the one
    # white box of its size, 10 pixels in from the client area's corner. Its first painting may come a little
    # after the window is mapped.
    local found="" deadline
    deadline=$(Deadline "$kChangeTimeout")
    while [ -z "$found" ] && Before "$deadline"; do
        found=$(AreaPixels "$winX" "$winY" "$winW" "$winH" | FindWhiteRun "$winW" "$kDemoStaticWidth")
        if [ -z "$found" ]; then
            sleep 0.1
        fi
    done
    [ -n "$found" ] || Fail "no white static control ${kDemoStaticWidth} pixels wide was painted in the window"
    local staticX staticY staticDown
    read -r staticX staticY staticDown <<<"$found"
    [ "$staticDown" -ge "$kDemoStaticHeight" ] ||
        Fail "the static control is $staticDown pixels high, not $kDemoStaticHeight"

    # Whatever frame the X window holds inside it is as wide on the right and at the bottom as on the left, as the
    # platform's sizing frame is; above the client area it may also hold a caption and the menu bar.
    local clientX=$((winX + staticX - kDemoStaticX)) clientY=$((winY + staticY - kDemoStaticY))
    local inset=$((clientX - winX))
    local clientWidth=$((winW - 2 * inset)) clientHeight=$((winY + winH - inset - clientY))
    Note "client area ${clientWidth}x${clientHeight} at $clientX,$clientY (frame inside the X window: $inset," \
        "above the client area: $((clientY - winY)))"
    Screenshot "$keep/StaticDemo-start.png"
    if [ "$clientWidth" -ne "$kDemoClientWidth" ] || [ "$clientHeight" -ne "$kDemoClientHeight" ]; then
        Fail "the client area is ${clientWidth}x${clientHeight}, not ${kDemoClientWidth}x${kDemoClientHeight}"
    fi

    # The effects add up in this order, so each click changes what the one before left.
    local area=("$((clientX + kDemoStaticX))" "$((clientY + kDemoStaticY))" "$kDemoStaticWidth" "$kDemoStaticHeight")
    local index before
    for index in "${!kDemoButtons[@]}"; do
        before=$(AreaDigest "${area[@]}")
        Click $((clientX + kDemoButtonX + kDemoButtonWidth / 2)) \
            $((clientY + kDemoButtonTop + index * kDemoButtonPitch + kDemoButtonHeight / 2))
        WaitForChange "$before" "${area[@]}" ||
            Fail "a click on \"${kDemoButtons[$index]}\" did not change the static control"
        SaveArea "$keep/StaticDemo-after-$index.png" "${area[@]}"
        Note "\"${kDemoButtons[$index]}\" changed the static control"
    done
    Screenshot "$keep/StaticDemo-end.png"

    # File is the menu bar's first item, in the 19 pixels above the client area; its menu is a window of its own
    # that holds one item, Exit.
    local windows popup popX popY popW popH
    windows=$(VisibleWindows)
    Click $((clientX + 12)) $((clientY - 10))
    popup=$(WaitForNewWindow "$windows") || Fail "a click on File opened no menu"
    read -r popX popY popW popH < <(Geometry "$popup")
    Click $((popX + popW / 2)) $((popY + popH / 2))
    ExpectExit 0
}
