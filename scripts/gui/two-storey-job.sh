#!/usr/bin/env bash
# A two-storey job as a designer does it, run with the real programs under
# Xvfb and driven by xdotool: a new job of two floors, the ground floor's
# outline, internal wall and joist area, the first floor's outline, a floor
# beam 6000,4500 to 6000,0 and a joist area bounded by it, both floors
# designed, a price set in System > Set Timber Costs, the order schedule,
# the print of all floors to PDF, the design program and back, and a
# damaged copy of the job opened. Each step leaves a screenshot in the
# output folder, and the run exits 0 only when every step's check held
# (the PDFs are read with pdftotext, the job files compared); the checks
# that failed are listed at the end.
#
#   scripts/gui/two-storey-job.sh [build folder] [output folder]
#
# The program folder of the build is copied (programs hard-linked) to a
# scratch folder first, so that the run starts as a first start and leaves
# the build as it was. A developer's check: the window positions are those
# of Xvfb without a window manager at 1280x1024. The footer's Total Cost is
# read off the screen with tesseract (Debian package tesseract-ocr).
#
# The price: GL13 glulam 225x65 (the joists of both floors) at 30 $/m and
# 270x65 (the floor beam) at 36 $/m, set in System > Set Timber Costs while
# the take-off runs. The order schedule then shows it at once, each floor's
# total being the sum of its lines' lengths at their prices (read from the
# PDF of the schedule's Print All), the footer shows the sum of the floors,
# and the print of all floors asks nothing about items without a unit cost.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$(mktemp -d /tmp/lumora-two-storey.XXXXXX)}"
mkdir -p "$out"
prog="$out/program"
rm -rf "$prog"; mkdir -p "$prog"
for f in "$build/program"/*; do
    name="$(basename "$f")"
    if [ -f "$f" ] && [ -x "$f" ]; then ln "$f" "$prog/$name" 2>/dev/null || cp "$f" "$prog/$name"
    else cp -a "$f" "$prog/"; fi
done
# the supplier's own office: System > Set Timber Costs is offered
printf '[Installation]\nVanrUserID=0\nUseInVantreesOffice=1\n' >"$prog/Installation.ini"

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
dclick() { xdotool mousemove "$1" "$2" sleep 0.3 click --repeat 2 --delay 80 1; sleep "${3:-2}"; }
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
    echo "no window \"$1\"" >&2; wins >&2; shot "missing-$(echo "$1" | tr ' ' '-')"; return 1
}
# the checks: each one that fails is noted and the run goes on, so that one
# run tells every step
failed=()
check() { # name, then the command that must succeed
    local name="$1"; shift
    if "$@"; then echo "ok: $name"; else echo "FAILED: $name" >&2; failed+=("$name"); fi
}
stop() { echo "STOPPED: $*" >&2; shot stopped; failed+=("$*"); summary; }
summary() {
    echo
    if [ "${#failed[@]}" -eq 0 ]; then
        echo "Done: every check held; the screenshots are in $out, to be looked at."
        exit 0
    fi
    echo "The screenshots are in $out. Checks that failed:"
    printf '  %s\n' "${failed[@]}"
    exit 1
}
nowindow() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
haswindow() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
pdftext() { pdftotext -layout "$1" - 2>/dev/null; }
contains() { grep -q -- "$2" <<<"$1"; }
resize_takeoff() { w="$(waitfor "Lumora Takeoff")" || stop "the take-off did not open"; sleep 2
    xdotool windowsize "$w" 1280 1000; sleep 1.5; }
menu_draw() { click 60 8 0.8; }
job="$prog/Jobs/TWO-1"
# the take-off's single-instance lock and the programs' scratch files stay
# inside this run, away from any other take-off running on the machine
export TMPDIR="$out/tmp"; mkdir -p "$TMPDIR"

# 1. The launcher's first start: the user, a new job and its client details.
(cd "$prog" && exec ./Lumora >"$out/launcher.log" 2>&1) &
sleep 3
shot launcher
click 572 479 1                      # Add User
typ "Dana Designer"; key Return
click 628 516 1                      # OK
waitfor "Select an option" >/dev/null || stop "no start-up choice"
click 625 514 1.5                    # Create A New Job
waitfor "Client Details" >/dev/null || stop "no client details"
click 570 186; typ "Two Storey Homes"
click 954 186; typ "Two Storey House"
click 954 214; typ "TWO-1"
click 954 434 1; click 860 457 0.8   # State: NSW
click 706 490                        # Structural category 1
shot client-details
click 863 817 2                      # OK, then the job's file
waitfor "Save As" >/dev/null || stop "no file dialog for the new job"
key Return; sleep 2
check "the new job's header is written" test -f "$job.TCT"

# 2. The take-off: two floors.
click 762 448 5                      # Takeoff
resize_takeoff
click 268 8 0.8; click 323 97 1.5    # Floor Level > Set Number of Floors
waitfor "Number Of Floors" >/dev/null || stop "no Number Of Floors dialog"
key ctrl+a; typ "2"; key Tab
shot number-of-floors
click 638 585 1.5                    # Ok

# 3. The ground floor: outline, internal wall, joist area designed.
menu_draw; click 111 51 0.8; click 150 58 0.8   # External Walls, Brick Veneer
xdotool mousemove 640 500; sleep 0.3
enter "12000,0"; enter "0,9000"; enter "-12000,0"; enter "0,-9000"
key Escape
menu_draw; click 109 73 0.8; click 150 80 0.8   # Internal Walls, Internal 90
xdotool mousemove 640 500; sleep 0.3; enter "6000,0"
xdotool mousemove 640 200; sleep 0.3; enter "0,9000"
key Escape
shot floor-1-outline
menu_draw; click 134 362 1           # Draw > Floor Joist Boundaries
for p in "28 508" "315 939" "603 508" "315 76"; do click $p 0.8; done
rclick 300 500 0.8; click 345 511 3  # Finish
waitfor "Joist Properties" >/dev/null || stop "no Joist Properties for the ground floor"
click 568 301 2                      # Member Type
waitfor "Select Model" >/dev/null || stop "no Select Model"
click 929 712 2                      # Floor joist
click 866 191; key ctrl+a; typ "450"; key Tab
click 712 441 8                      # Design Member
shot floor-1-joists-designed
click 274 191 2                      # OK
check "the ground floor's joist dialog closes" nowindow "Joist Properties"

# 4. The first floor: outline, internal wall, the floor beam designed and
#    the joist area bounded by it.
click 904 978 2                      # the floor selector: floor 2
menu_draw; click 111 51 0.8; click 150 58 0.8
xdotool mousemove 640 500; sleep 0.3
enter "12000,0"; enter "0,9000"; enter "-12000,0"; enter "0,-9000"
key Escape
menu_draw; click 109 73 0.8; click 150 80 0.8
xdotool mousemove 900 500; sleep 0.3; enter "6000,4500"
xdotool mousemove 1000 500; sleep 0.3; enter "6000,0"
key Escape
click 332 8 0.8; click 360 29 1.5    # Zoom > Extents
shot floor-2-outline
menu_draw; click 106 383 1           # Draw > Floor Beams
xdotool mousemove 603 700; sleep 0.3; enter "6000,4500"
xdotool mousemove 603 900; sleep 0.3; enter "0,-4500"
waitfor "Floor Beam Setup" >/dev/null || stop "no Floor Beam Setup"
click 735 296 2                      # Member Type
waitfor "Select Model" >/dev/null || stop "no Select Model for the beam"
click 224 230 1; click 929 712 2.5   # Floor bearer
waitfor "Geometry Details" >/dev/null && {
    shot floor-beam-geometry
    click 437 237; key ctrl+a; typ "2000"; key Tab
    click 753 617 2
}
click 719 483 8                      # Design Member
shot floor-beam-designed
click 860 854 2                      # OK
check "the floor beam's dialog closes" nowindow "Floor Beam Setup"
click 332 8 0.8; click 360 29 1.5    # Zoom > Extents
shot floor-2-with-beam
menu_draw; click 134 362 1           # Draw > Floor Joist Boundaries
# the internal wall, the bottom wall, the right wall and the beam
for p in "890 508" "890 939" "1181 720" "604 720"; do click $p 0.8; done
rclick 900 700 0.8; click 945 711 3  # Finish
if waitfor "Joist Properties" >/dev/null; then
    click 568 301 2
    waitfor "Select Model" >/dev/null && click 929 712 2
    click 866 191; key ctrl+a; typ "450"; key Tab
    click 712 441 8                  # Design Member
    shot floor-2-joists-designed
    click 229 191 2                  # OK (the dialog of an upper floor has no walls-from-above box)
    # the beam's reactions changed: its check is asked for, then the dialog closes
    for _ in 1 2 3; do haswindow "Joist Properties" && { shot floor-2-joists-ok; key Return; sleep 2; }; done
else
    failed+=("the first floor's joist area bounded by the beam opened no Joist Properties")
fi
click 169 33 2                       # Save
shot both-floors-saved
check "the job holds two floors" grep -aq "^NumberOfFloors=2" "$job.TVF"
check "the first floor's beam FB1 is in the job" grep -aq "FB1" "$job.TAM"
check "both floors' joist areas are in the job (FJ1, FJ2)" \
    bash -c "grep -aq 'FJ1' '$job.TAM' && grep -aq 'FJ2' '$job.TAM'"

check "the first floor's joist dialog closes" nowindow "Joist Properties"

# 5. A price: System > Set Timber Costs, GL13 225x65 at 30 $/m (the joists
#    of both floors) and GL13 270x65 at 36 $/m (the floor beam). First the
#    order schedule is looked at unpriced, so that the take-off has costed the
#    order once before the price changes.
footer_cost() { # the take-off's footer Total Cost, read off the screen
    local f="$TMPDIR/footer.png"
    import -window root -crop 520x28+760+970 +repage "$f"
    convert "$f" -resize 300% "$f"
    tesseract "$f" - --psm 7 2>/dev/null | sed -n 's/.*Total Cost *[$S]\{0,1\} *\([0-9,]*\.[0-9][0-9]\).*/\1/p' | tr -d ,
}
# a click at x, y inside the named window
wclick() { local w g; w="$(waitfor "$1")" || return 1
    g=($(xdotool getwindowgeometry "$w" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'))
    click $((g[0] + $2)) $((g[1] + $3)) "${4:-0.6}"; }
schedule_costs() { # View Schedule, the order schedule with its costs and unit costs
    click 727 33 4
    waitfor "Member Schedule" >/dev/null || return 1
    wclick "Member Schedule" 23 46 2            # Order Schedule
    # Show Costs and Show Unit Costs, ticked when they are not yet
    local i
    for i in 24 46; do
        local w g; w="$(waitfor "Member Schedule")"
        g=($(xdotool getwindowgeometry "$w" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'))
        import -window root -crop 12x12+$((g[0] + 275))+$((g[1] + i - 6)) +repage "$TMPDIR/box.png"
        # a ticked box holds its dark tick
        if [ "$(convert "$TMPDIR/box.png" -threshold 50% -format '%[fx:mean]' info:)" \> 0.93 ]; then
            wclick "Member Schedule" 281 "$i" 2
        fi
    done
}
command -v tesseract >/dev/null || failed+=("tesseract (Debian package tesseract-ocr) is needed to read the footer's Total Cost")
cost_before="$(footer_cost)"
shot footer-unpriced
schedule_costs || failed+=("View Schedule opened no schedule")
shot order-schedule-unpriced
wclick "Member Schedule" 1170 24 1.5        # OK
click 523 8 0.8
shot system-menu
click 576 183 3                      # Set Timber Costs
if waitfor "Set Timber Costs" >/dev/null; then
    shot set-timber-costs
    wclick "Set Timber Costs" 300 67 1       # the item list
    w="$(xdotool search --onlyvisible --name "" | tail -1)"   # its pop-up
    g=($(xdotool getwindowgeometry "$w" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'))
    shot timber-list
    click $((g[0] + 60)) $((g[1] + 55)) 1.5  # Glulam, the third item
    wclick "Set Timber Costs" 300 104 1      # the grade list
    w="$(xdotool search --onlyvisible --name "" | tail -1)"
    g=($(xdotool getwindowgeometry "$w" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'))
    click $((g[0] + 40)) $((g[1] + 33)) 1.5  # GL13, the second grade
    wclick "Set Timber Costs" 332 205 0.5    # 225x65, Cost/m
    typ "30"; key Return
    wclick "Set Timber Costs" 332 236 0.5    # 270x65, Cost/m
    typ "36"; key Return
    shot timber-costs-typed
    g=($(xdotool getwindowgeometry "$(waitfor "Set Timber Costs")" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'))
    wclick "Set Timber Costs" $((g[0] - 52)) $((g[1] - 23)) 2   # OK
    check "Set Timber Costs closes with OK" nowindow "Set Timber Costs"
    profile="$(grep -l '^\[Glulam GL13\]' "$prog/COST PROFILES/"*.DTA 2>/dev/null | head -1)"
    gl13="$(tr -d '\r' <"$profile" | sed -n '/^\[Glulam GL13\]/,/^\[/p')"
    check "the cost profile holds GL13 225x65 at 30 and 270x65 at 36" \
        bash -c "grep -qx '225x65=30' <<<'$gl13' && grep -qx '270x65=36' <<<'$gl13'"
else
    failed+=("System > Set Timber Costs opened no dialog")
fi
sleep 1
cost_after="$(footer_cost)"
shot footer-priced
echo "footer Total Cost: before the price \$${cost_before:-?}, after \$${cost_after:-?}"
check "the footer's Total Cost was \$0.00 with nothing priced" test "${cost_before:-}" = "0.00"

# 6. The order schedule of both floors, at once (the take-off is not
#    started again): the priced items carry their unit cost, each floor its
#    total, printed through the schedule's Print All.
schedule_costs || failed+=("View Schedule opened no schedule")
shot order-schedule-priced
wclick "Member Schedule" 220 46 3            # Print All
if waitfor "Save As PDF" >/dev/null; then
    key ctrl+a; typ "$out/order-schedule.pdf"; key Return; sleep 6
else
    failed+=("the schedule's Print All offered no PDF")
fi
shot order-schedule-printed
haswindow "Lumora Takeoff" || stop "the take-off closed"
wclick "Member Schedule" 1170 24 1.5         # OK
order="$(pdftext "$out/order-schedule.pdf")"
printf '%s\n' "$order" >"$out/order-schedule.txt"
# The order's cost from its own lines: each floor's total is the sum of its
# items' lengths at their prices, and the footer is the sum of the floors.
costcheck() { # text of a print holding the order schedules of both floors
    awk '
        /ORDER SCHEDULE,/ { floor = $(NF - 1); floors++ }
        /GL13 Glulam/ { size = $1 }
        /@ Unit Cost of/ { match($0, /\$[0-9.]+/); unit = substr($0, RSTART + 1, RLENGTH - 1) }
        /^ *Total Length/ && floor != "" {
            len = $3; line = $NF; gsub(/[$,]/, "", line)
            if (unit == "") { print "no unit cost for " size " on the " floor " floor"; bad = 1 }
            else if (sprintf("%.2f", len * unit) != sprintf("%.2f", line)) { print size ": " len " lm at " unit " is not " line; bad = 1 }
            sum[floor] += len * unit; unit = ""
        }
        /Total Cost of .* Floor = / { t = $NF; gsub(/[$,]|\.$/, "", t); total[floor] = t }
        END {
            for (f in sum) {
                if (sprintf("%.2f", sum[f]) != sprintf("%.2f", total[f])) { print "the " f " floor totals " total[f] ", its lines " sum[f]; bad = 1 }
                if (sum[f] == 0) { print "the " f " floor costs $0.00"; bad = 1 }
                all += sum[f]
            }
            if (floors < 2) { print "fewer than two order schedules"; bad = 1 }
            printf "%.2f\n", all
            exit bad
        }' <<<"$1"
}
order_total="$(costcheck "$order")"; rc=$?
printf '%s\n' "$order_total" >"$out/order-schedule-costs.txt"
check "the order schedule at once: every priced item carries its cost, each floor its total (not \$0.00)" test "$rc" -eq 0
order_total="$(tail -1 <<<"$order_total")"
check "the PDF's priced item reads '@ Unit Cost of \$30.00 per lm'" contains "$order" 'Unit Cost of \$30.00 per lm'
echo "the order's cost from its lines: \$$order_total"
check "the footer's Total Cost counts every floor (\$$order_total)" test "${cost_after:-}" = "$order_total"

# 7. The print of all floors to PDF: Print > All > All Levels. The priced
#    sizes are asked about no more: the PDF file dialog comes at once.
click 473 8 0.8
shot print-menu
xdotool mousemove 491 183; sleep 1   # All
shot print-all-menu
click 700 205 3                      # All Levels
shot print-all-question
asked=0
for _ in 1 2; do
    haswindow "Save As PDF" && break
    asked=$((asked + 1)); key Return; sleep 3
done
check "the print of all floors asks nothing about unit costs for the priced sizes" test "$asked" -eq 0
waitfor "Save As PDF" >/dev/null
shot print-all-dialog
key ctrl+a; typ "$out/all-floors.pdf"; key Return; sleep 15
shot printed
for _ in 1 2 3; do [ "$(xdotool search --onlyvisible --name "" 2>/dev/null | wc -l)" -gt 2 ] && key Return; done
check "the print of all floors made a PDF" test -s "$out/all-floors.pdf"
text="$(pdftext "$out/all-floors.pdf")"
printf '%s\n' "$text" >"$out/all-floors.txt"
check "the PDF holds the ground floor's joists FJ1" contains "$text" "FJ1"
check "the PDF holds the first floor's joists FJ2 and beam FB1" bash -c "grep -q FJ2 '$out/all-floors.txt' && grep -q FB1 '$out/all-floors.txt'"
all_total="$(costcheck "$text")"; rc=$?
check "the print of all floors costs each floor's order (\$$(tail -1 <<<"$all_total"))" \
    bash -c "[ $rc -eq 0 ] && [ '$(tail -1 <<<"$all_total")' = '$order_total' ]"

# 8. The design program and back: Lumora Design, then Exit.
click 392 33 3                       # Lumora Design
haswindow "Lumora Takeoff" && key Return && sleep 3   # the save question: Yes
if waitfor "Lumora Design" >/dev/null; then
    sleep 3
    shot design-program
    # the take-off saved the job for the hand-over; nothing is changed in the
    # design program, so the job comes back as it went
    handed="$(cd "$prog/Jobs" && md5sum TWO-1.*)"
    check "the job saved for the hand-over holds both floors' members (FJ1, FJ2, FB1)" \
        bash -c "grep -aq FJ1 '$job.TAM' && grep -aq FJ2 '$job.TAM' && grep -aq FB1 '$job.TAM'"
    click 31 33 4                    # Exit: the take-off again
    key Return; sleep 4
    check "the take-off takes the job back" haswindow "Lumora Takeoff"
    resize_takeoff
    shot takeoff-again
    back="$(cd "$prog/Jobs" && md5sum TWO-1.*)"
    printf 'handed over:\n%s\ntaken back:\n%s\n' "$handed" "$back" >"$out/job-files-hand-over.txt"
    check "the job files are as they were handed over (see job-files-hand-over.txt)" test "$handed" = "$back"
    cost_back="$(footer_cost)"
    check "the footer's Total Cost after the hand-back is the order's (\$${cost_back:-?})" test "${cost_back:-}" = "$order_total"
else
    failed+=("the design program did not open from the take-off")
fi

# 9. A damaged copy of the job, opened from File > Open: its .TOF and
#    .NVNR cut in half. It is told, and nothing of it is written.
for f in "$job".*; do cp "$f" "$prog/Jobs/BROKEN.${f##*.}"; done
for e in TOF NVNR; do
    size=$(stat -c %s "$prog/Jobs/BROKEN.$e")
    head -c $((size / 2)) "$job.$e" >"$prog/Jobs/BROKEN.$e"
done
before="$(cd "$prog/Jobs" && md5sum BROKEN.*)"
windows_before=$(xdotool search --onlyvisible --name "" 2>/dev/null | wc -l)
click 115 33 2                       # Open
if waitfor "Open" >/dev/null || waitfor "Open an existing job" >/dev/null; then
    key ctrl+a; typ "$prog/Jobs/BROKEN.TCT"; key Return; sleep 5
    shot damaged-copy-told
    windows_after=$(xdotool search --onlyvisible --name "" 2>/dev/null | wc -l)
    check "opening the damaged copy shows a message" test "$windows_after" -gt "$windows_before"
    key Return; sleep 1; key Return; sleep 2
    shot damaged-copy-open
    click 169 33 2                   # Save: refused
    key Return; sleep 1
    click 31 33 4                    # Exit
    key Return; sleep 3
else
    failed+=("File > Open showed no file dialog")
fi
check "the damaged copy's files are as they were" \
    test "$(cd "$prog/Jobs" && md5sum BROKEN.*)" = "$before"
# the settings name it once at most: as the current job, not in the list
check "the damaged copy is not a recent file" \
    test "$(grep -ao BROKEN "$prog/LumoraSystemData.sys" | wc -l)" -le 1
shot end
summary
