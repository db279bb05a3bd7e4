#!/usr/bin/env bash
# A joist area bounded by a floor beam, run with the real programs under
# Xvfb and driven by xdotool: a new job, a 12 m x 9 m outline with an
# internal wall at 6 m, a floor beam from that wall to the right wall at
# 4.5 m, and a joist area picked round the internal wall, the bottom wall,
# the right wall and the beam, designed and saved. Screenshots of each step
# go to the output folder, to be looked at.
#
#   scripts/gui/floor-beam-joist-area.sh [build folder] [output folder]
#
# The program folder of the build is copied (programs hard-linked) to a
# scratch folder first, so that the run starts as a first start and leaves
# the build as it was. A developer's check: the window positions are those
# of Xvfb without a window manager at 1280x1024.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$(mktemp -d /tmp/lumora-beam-area.XXXXXX)}"
. "$here/scripts/gui/guilib.sh"
gui_setup "$build" "$out"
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
click 570 186; typ "Beam Homes"
click 954 186; typ "Test House"
click 954 214; typ "BEAM-1"
click 954 536 1; click 860 536       # State: NSW
click 751 592                        # Structural category 1
shot client-details
click 863 817 2                      # OK, then the job's file
waitfor "Save As" >/dev/null
key Return; sleep 2
[ -f "$prog/Jobs/BEAM-1.TCT" ] || fail "the new job's header was not written"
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

# 3. Draw > Floor Beams from the internal wall to the right wall, 4.5 m up,
#    designed as a floor bearer in glulam carrying a 2.25 m load width.
menu_draw; click 134 384 1           # Draw > Floor Beams
xdotool mousemove 640 500; sleep 0.3; enter "6000,4500"
xdotool mousemove 900 500; sleep 0.3; enter "6000,0"
waitfor "Floor Beam Setup" >/dev/null
shot floor-beam-dialog
click 735 296 2                      # Member Type
waitfor "Select Model" >/dev/null
click 224 230 0.6; click 929 712 2   # Floor bearer, Ok
waitfor "Geometry Details" >/dev/null
click 437 237; key ctrl+a; typ "2250"; key Tab
click 753 617 2                      # OK
click 719 483 5                      # Design Member
shot floor-beam-designed
click 860 854 2                      # OK
nowindow "Floor Beam Setup"
key Escape

# 4. The joist area round the internal wall, the bottom wall, the right wall
#    and the beam, Finish, designed at 450 centres.
menu_draw; click 134 362 1           # Draw > Floor Joist Boundaries
for p in "603 800" "900 938" "1181 800" "900 509"; do click $p 0.8; done
shot boundaries-picked
rclick 300 500 0.8
click 345 511 3                      # Finish
waitfor "Joist Properties" >/dev/null
click 524 301 2                      # Member Type
waitfor "Select Model" >/dev/null
click 929 712 2                      # Floor joist
click 821 191; key ctrl+a; typ "450"; key Tab
click 667 441 6                      # Design Member
shot joists-designed
click 275 191 2                      # OK
if xdotool search --onlyvisible --name "^Warning\$" >/dev/null 2>&1; then
    shot beam-to-check; click 838 531 2   # the beam now carries the joists: checked again below
fi
nowindow "Joist Properties"
shot joist-area-on-plan

# 5. The member schedule lists both, the joists' set-out told.
click 727 33 4                       # View Schedule
waitfor "Member Schedule" >/dev/null
shot member-schedule
click 1073 147 2                     # OK
click 169 33 2                       # Save
grep -aq "FJ1" "$prog/Jobs/BEAM-1.NVNR" || fail "the joist area's design is not in the saved job"
grep -aq "FB1" "$prog/Jobs/BEAM-1.NVNR" || fail "the floor beam's design is not in the saved job"
echo "Done: the screenshots are in $out, to be looked at (joists-designed: OK TO USE; joist-area-on-plan:"
echo "the joists drawn in the quarter under FB1, their size label in the area; member-schedule: FB1 and FJ1"
echo "with the set-out of the first joist, no set-out error)."
