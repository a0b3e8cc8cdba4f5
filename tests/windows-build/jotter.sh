# jotter.sh: the checks on Jotter.exe, with the platform's own edit control in its window: it opens the file named
# on its command line, what is typed goes into the file through File, Save, closing a changed text asks first, and
# No ends it with code 0 leaving the file as it was saved.
#
# Sourced by tests/windows-build/run after harness.sh, whose functions and variables it uses; CheckJotter EXE KEEP runs
# them and leaves pictures in KEEP.
# shellcheck shell=bash disable=SC2154

kJotterFile=note.txt

# FileIs FILE TEXT: succeeds once the file holds exactly TEXT (printf's escapes), within the time allowed.
FileIs() {
    local file=$1 wanted deadline
    wanted=$(printf "$2" | od -An -c)
    deadline=$(Deadline "$kChangeTimeout")
    while Before "$deadline"; do
        if [ "$(od -An -c <"$file")" = "$wanted" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

CheckJotter() {
    local exe=$1 keep=$2
    local file="$scratchDir/$kJotterFile"
    printf 'first line\r\n' >"$file"
    # The program reads the name as a path of the platform's own, on the drive that holds the whole file system.
    StartProgram Jotter "$exe" "Z:${file//\//\\}"
    WaitForWindow "$kJotterFile - Jotter"
    local window=$foundWindow

    # Keys go to the active window; without a window manager nobody activates it, so it is given the focus as a
    # click on it would. The caret starts before the file's first character.
    xdotool windowfocus --sync "$window" type --delay 50 "Typed "
    xdotool windowfocus --sync "$window" key --delay 100 alt+f s
    FileIs "$file" 'Typed first line\r\n' || Fail "File, Save did not write the typed text: $(od -An -c <"$file")"
    Note "File, Save wrote the typed text before the file's own"
    Screenshot "$keep/Jotter-saved.png"

    # A change after the save is asked about before the window goes; No drops it.
    local windows
    windows=$(xdotool search --onlyvisible --name '^Jotter$' 2>/dev/null | sort || true)
    xdotool windowfocus --sync "$window" type --delay 50 "more"
    xdotool windowfocus --sync "$window" key alt+F4
    local box
    box=$(WaitForNew JotterQuestion "$windows") || Fail "closing a changed text asked nothing"
    Screenshot "$keep/Jotter-question.png"
    xdotool windowfocus --sync "$box" key n
    ExpectExit 0
    FileIs "$file" 'Typed first line\r\n' || Fail "No changed the file: $(od -An -c <"$file")"
}

# JotterQuestion: the windows titled as Jotter's question is, one id a line.
JotterQuestion() {
    xdotool search --onlyvisible --name '^Jotter$' 2>/dev/null | sort || true
}
