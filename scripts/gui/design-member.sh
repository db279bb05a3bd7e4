#!/usr/bin/env bash
# A whole member in the design program with the real programs under Xvfb:
# the launcher opens the sample job and starts Quick Design; a new mark B1
# (a floor bearer on one span, its ends on brackets) gets its load width
# and span, Design Member searches the size, Select Hanging Bracket opens
# the connection selector for the member's end, and the results, the
# detailed calculations and the member schedule are looked at. The
# pictures go to the output folder, to be looked at.
#
#   scripts/gui/design-member.sh [build folder] [output folder]
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/gui/guilib.sh"
gui_setup "${1:-$here/build}" "${2:-$(mktemp -d /tmp/lumora-design.XXXXXX)}"

launcher_with_sample_job
launcher_button design
w="Lumora Design"
waitfor "$w" >/dev/null; sleep 1
click 165 8 1                                  # Member
areashot design-member-menu 0 0 520 300
key Escape
click 133 350 2                                # Add A New Mark
waitfor "Select Model" >/dev/null
click 154 153; click 133 212; click 133 596    # Floor bearer, Single Span, ends on brackets: Yes
winshot design-select-model "Select Model"
click 859 634 2.5                              # Ok
click 169 92; typ "Bearer under the joists J1"; key Tab
click 320 74; key ctrl+a; typ "1800"; key Tab  # the load width (mm), in the picture
click 436 173; key ctrl+a; typ "3000"; key Tab # the span (mm)
winshot design-new-mark "$w"
click 760 643 8                                # Design Member: the size search
winshot design-searched "$w"

click 997 230 5                                # Select Hanging Bracket
waitfor "Lumora Connections" >/dev/null; sleep 1
areashot design-bracket-pages 0 0 1200 540
cp "$prog/BracketsLink.Dta" "$out/BracketsLink.Dta" 2>/dev/null || true
click 833 167 2                                # JH 290/45
waitfor "Selected Connection" >/dev/null
winshot design-bracket-selected "Selected Connection"
click 676 590 4                                # Accept
waitfor "$w" >/dev/null
winshot design-designed "$w"

click 133 646 3                                # View Results
waitfor "Result" >/dev/null
areashot design-result 0 0 760 400
click 408 21 3                                 # View Detailed Calcs.
waitfor "View Results" >/dev/null
areashot design-detailed-calcs 0 0 1260 780
click 50 21 1.5                                # Exit
click 50 21 1.5                                # Ok
click 541 33 2                                 # View Schedule
waitfor "Information" >/dev/null; key Return   # save the member to the job: Yes
waitfor "Member Schedule" >/dev/null; sleep 1
winshot design-member-schedule "Member Schedule"
click 150 21 1                                 # Ok
echo "Done: the pictures are in $out, to be looked at."
