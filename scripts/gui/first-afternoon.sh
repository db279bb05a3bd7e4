#!/usr/bin/env bash
# A designer's first afternoon, run with the real programs under Xvfb and
# driven by xdotool: the launcher, a new job, a 12 m x 9 m outline and an
# internal wall typed, a joist area, a lintel designed, deleted and brought
# back with Undo, a post placed from the menu, save, close and reopen.
# Screenshots of each step go to the output folder, to be looked at.
#
#   scripts/gui/first-afternoon.sh [build folder] [output folder]
#
# The program folder of the build is copied (programs hard-linked) to a
# scratch folder first, so that the run starts as a first start and leaves
# the build as it was. A developer's check: the window positions are those
# of Xvfb without a window manager at 1280x1024.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$(mktemp -d /tmp/lumora-afternoon.XXXXXX)}"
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
# the programs this run started are those running from its program folder
cleanup() {
    for p in /proc/[0-9]*; do
        case "$(readlink "$p/exe" 2>/dev/null)" in "$prog"/*) kill "${p#/proc/}" 2>/dev/null ;; esac
    done
    kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1

n=0
shot() { n=$((n + 1)); import -window root "$out/$(printf %02d "$n")-$1.png"; }
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; sleep "${3:-0.6}"; }
rclick() { xdotool mousemove "$1" "$2" sleep 0.2 click 3; sleep "${3:-0.6}"; }
typ() { xdotool type --delay 40 -- "$1"; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.5; }
enter() { typ "$1"; key Return; }
# the visible windows with their names and places
wins() { xdotool search --onlyvisible --name "" 2>/dev/null | while read -r w; do
    echo "$w|$(xdotool getwindowname "$w")|$(xdotool getwindowgeometry "$w" | tr '\n' ' ')"; done; }
waitfor() { # a visible window of that name, within 20 s
    for _ in $(seq 1 80); do
        w="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)"
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.25
    done
    echo "no window \"$1\"" >&2; wins >&2; shot missing; return 1
}
fail() { echo "FAILED: $*" >&2; shot failed; exit 1; }
nowindow() { # no visible window of that name
    if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then fail "the window \"$1\" is open"; fi
}
resize_takeoff() { w="$(waitfor "Lumora Takeoff")"; sleep 2; xdotool windowsize "$w" 1280 1000; sleep 1.5; }
menu_draw() { click 60 8 0.8; }

# 1. The launcher's first start: the user, a new job and its client details.
(cd "$prog" && exec ./Lumora >"$out/launcher.log" 2>&1) &
sleep 3
shot launcher
click 572 479 1                      # Add User
typ "Dana Designer"; key Return
click 628 516 1                      # OK: the user added is the user chosen
waitfor "Select an option" >/dev/null
click 625 514 1.5                    # Create A New Job
waitfor "Client Details" >/dev/null
click 570 186; typ "Afternoon Homes"
click 954 186; typ "Test House"
click 954 214; typ "AFT-1"
click 954 536 1; click 860 536       # State: NSW
click 751 592                        # Structural category 1
shot client-details
click 863 817 2                      # OK, then the job's file
waitfor "Save As" >/dev/null
key Return; sleep 2
[ -f "$prog/Jobs/AFT-1.TCT" ] || fail "the new job's header was not written"
shot new-job

# 2. The take-off: the outline and an internal wall typed.
click 762 448 5                      # Takeoff
resize_takeoff
shot takeoff-new-job
menu_draw; click 111 51 0.8          # Draw > External Walls: the wall type at the pointer
shot wall-types
click 150 58 0.8                     # Brick Veneer: the run starts at 0,0
xdotool mousemove 640 500; sleep 0.3
enter "12000,0"; enter "0,9000"; enter "-12000,0"; enter "0,-9000"
key Escape
menu_draw; click 109 73 0.8          # Draw > Internal Walls
click 150 80 0.8                     # Internal 90
xdotool mousemove 640 500; sleep 0.3; enter "6000,0"
xdotool mousemove 640 200; sleep 0.3; enter "0,9000"
key Escape
shot outline

# 3. A joist area: its four boundaries picked, Finish, designed.
menu_draw; click 134 362 1           # Draw > Floor Joist Boundaries
for p in "28 508" "315 939" "603 508" "315 76"; do click $p 0.8; done
rclick 300 500 0.8
shot joist-finish-popup
click 345 511 3                      # Finish
waitfor "Joist Properties" >/dev/null
click 524 301 2                      # Member Type
waitfor "Select Model" >/dev/null
click 929 712 2                      # Floor joist
click 821 191; key ctrl+a; typ "450"; key Tab
click 667 441 5                      # Design Member
# the joists run parallel to the bottom wall: across the 6 m, the short way
click 680 723 0.6                    # the bottom wall picked in the picture
rclick 680 723 1
shot joist-picture-menu
click 780 756 2                      # Run Joist Parallel To This Element
click 667 441 5                      # Design Member
shot joists-designed
click 275 191 2                      # OK
nowindow "Joist Properties"

# 4. A post from the menu: its pop-up opens at the pointer.
menu_draw; click 85 139 1            # Draw > Posts
shot posts-popup
click 145 149 1                      # Single Post
xdotool mousemove 900 500; sleep 0.3; enter "9000,4500"
waitfor "Post By Others" >/dev/null
click 737 674 1.5                    # OK
key Escape

# 5. A lintel designed in Seasoned Hardwood.
menu_draw; click 88 95 1             # Draw > Lintels
xdotool mousemove 700 900; sleep 0.3; enter "8000,0"
xdotool mousemove 1000 940; sleep 0.3; enter "1800"
waitfor "Lintel Setup" >/dev/null
click 735 295 2                      # Member Type
waitfor "Select Model" >/dev/null
click 544 155 1; click 929 712 2     # Wall: Lintel
waitfor "Geometry Details" >/dev/null
click 437 237; key ctrl+a; typ "1500"; key Tab
click 753 617 2                      # OK
click 809 351 1; click 702 440 1.5   # Timber: Seasoned Hardwood
click 719 483 4                      # Design Member
shot lintel-designed
click 860 882 2                      # OK
nowindow "Lintel Setup"

# 6. Deleted and brought back with Draw > Undo.
key Escape
click 1236 33 0.8                    # Select
click 880 941 1
key Delete; sleep 1
click 673 530 1.5                    # Yes
shot lintel-deleted
menu_draw; click 84 407 2            # Draw > Undo
shot lintel-undone
xdotool mousemove 880 941 sleep 0.3 click --repeat 2 --delay 80 1; sleep 2
waitfor "Lintel Setup" >/dev/null
shot lintel-after-undo
click 845 848 1                      # Cancel

# 7. Saved, closed, opened again from the launcher.
click 169 33 2                       # Save
click 31 33 4                        # Exit: back to the launcher
waitfor "Lumora" >/dev/null
click 762 448 5                      # Takeoff
resize_takeoff
nowindow "Updated Timbers"
shot reopened
click 1236 33 0.6
xdotool mousemove 880 941 sleep 0.3 click --repeat 2 --delay 80 1; sleep 2
waitfor "Lintel Setup" >/dev/null
shot lintel-reopened
click 845 848 1

# what the job's files hold: the lintel's design in the job's design file
grep -aq "Seasoned Hardwood" "$prog/Jobs/AFT-1.NVNR" || fail "the lintel's timber is not in the saved job"
echo "Done: the screenshots are in $out, to be looked at (lintel-after-undo, lintel-reopened: 100x50 F17"
echo "Seasoned Hardwood, OK TO USE; reopened: the joists FJ1 and the post P1)."
