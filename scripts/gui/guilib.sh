# Shared steps of the scripted runs of the companion programs (sourced, not
# run): a scratch copy of the build's program folder, an Xvfb display of
# 1280x1024 without a window manager, xdotool for the mouse and keys, and
# `import` for the pictures. A picture of one window is cut to the window;
# a menu or a pop-up is cut from the screen around it.
#
#   gui_setup <build folder> <output folder>
set -euo pipefail

gui_setup() {
    build="$1"
    out="$2"
    mkdir -p "$out"
    prog="$out/program"
    rm -rf "$prog"; mkdir -p "$prog"
    for f in "$build/program"/*; do
        name="$(basename "$f")"
        if [ -f "$f" ] && [ -x "$f" ]; then ln "$f" "$prog/$name" 2>/dev/null || cp "$f" "$prog/$name"
        else cp -a "$f" "$prog/"; fi
    done
    display=":$((90 + RANDOM % 800))"
    Xvfb "$display" -screen 0 1280x1024x24 >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    trap gui_cleanup EXIT
    export DISPLAY="$display"
    sleep 1
    n=0
}

# the programs this run started are those running from its program folder
gui_cleanup() {
    for p in /proc/[0-9]*; do
        case "$(readlink "$p/exe" 2>/dev/null)" in "$prog"/*) kill "${p#/proc/}" 2>/dev/null ;; esac
    done
    kill "$xvfb" 2>/dev/null
}

# pictures: the whole screen, one window, or a part of the screen
shot() { n=$((n + 1)); import -window root "$out/$(printf %02d "$n")-$1.png"; }
winshot() { # name, window name
    local w
    w="$(waitfor "$2")"
    n=$((n + 1)); import -window "$w" "$out/$(printf %02d "$n")-$1.png"
}
areashot() { # name, x, y, width, height
    n=$((n + 1)); import -window root -crop "${4}x${5}+${2}+${3}" +repage "$out/$(printf %02d "$n")-$1.png"
}

click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; sleep "${3:-0.6}"; }
dclick() { xdotool mousemove "$1" "$2" sleep 0.2 click --repeat 2 --delay 80 1; sleep "${3:-1}"; }
rclick() { xdotool mousemove "$1" "$2" sleep 0.2 click 3; sleep "${3:-0.6}"; }
typ() { xdotool type --delay 40 -- "$1"; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.5; }
enter() { typ "$1"; key Return; }
# the visible windows with their names and places
wins() { xdotool search --onlyvisible --name "" 2>/dev/null | while read -r w; do
    echo "$w|$(xdotool getwindowname "$w")|$(xdotool getwindowgeometry "$w" | tr '\n' ' ')"; done; }
waitfor() { # a visible window of that name (a regular expression), within 20 s
    local w
    for _ in $(seq 1 80); do
        w="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)"
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.25
    done
    echo "no window \"$1\"" >&2; wins >&2; shot missing; return 1
}
# the window's top left corner on the screen: "x y"
winpos() { xdotool getwindowgeometry "$(waitfor "$1")" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }
# a click at x, y inside the named window
wclick() { local p; p=($(winpos "$1")); click $((p[0] + $2)) $((p[1] + $3)) "${4:-0.6}"; }
wrclick() { local p; p=($(winpos "$1")); rclick $((p[0] + $2)) $((p[1] + $3)) "${4:-0.6}"; }
wdclick() { local p; p=($(winpos "$1")); dclick $((p[0] + $2)) $((p[1] + $3)) "${4:-1}"; }
fail() { echo "FAILED: $*" >&2; shot failed; exit 1; }
nowindow() { # no visible window of that name
    if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then fail "the window \"$1\" is open"; fi
}

# The launcher's first start with the sample job: a user added, "Open A
# Job", the sample house chosen. The launcher stays open.
launcher_with_sample_job() {
    (cd "$prog" && exec ./Lumora >"$out/launcher.log" 2>&1) &
    sleep 3
    click 572 479 1                      # Add User
    typ "Dana Designer"; key Return
    click 628 516 1                      # OK
    waitfor "Select an option" >/dev/null
    click 565 467 0.5                    # Open A Job
    click 628 516 1.5                    # Ok
    waitfor "Open" >/dev/null
    typ "Sample House.TCT"; key Return; sleep 2
    waitfor "Lumora" >/dev/null
}

# The launcher's menu picture: one row per program.
launcher_button() {
    case "$1" in
        design) click 762 418 6 ;;
        takeoff) click 762 448 6 ;;
        bracing) click 762 478 5 ;;
        details) click 762 508 5 ;;
        bracket) click 762 538 5 ;;
        tiedown) click 762 568 5 ;;
        reports) click 762 599 3 ;;
    esac
}

# The PDF a print command wrote: "Save As PDF" offers the job's name beside
# the job; Return takes it. Prints the file's name.
save_pdf() {
    waitfor "Save As PDF" >/dev/null
    key Return; sleep "${1:-4}"
    local f
    f="$(ls -t "$prog/Jobs/"*.pdf 2>/dev/null | head -1)"
    [ -n "$f" ] || fail "no PDF was written"
    echo "$f"
}

# A picture of a printed page: page N of a PDF at 60 dots per inch, cut to
# its top H pixels (the whole page when H is 0).
pageshot() { # name, pdf, page, height
    n=$((n + 1))
    local base="$out/$(printf %02d "$n")-$1"
    pdftoppm -r 60 -png -f "$3" -l "$3" -singlefile "$2" "$base"
    if [ "${4:-0}" -gt 0 ]; then convert "$base.png" -crop "x$4+0+0" +repage "$base.png"; fi
}
