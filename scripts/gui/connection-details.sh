#!/usr/bin/env bash
# The I-joist details program (Connection Details in the launcher) with the
# real programs under Xvfb: the launcher opens the sample job, two floor
# details and one roof detail are chosen for it (one with a note), the
# choice is looked at with View Selections, the catalogue is printed with
# Print > List Of All Details, the job is saved, and the job's chosen
# details are printed from the launcher's Reports. The pictures go to the
# output folder, to be looked at.
#
#   scripts/gui/connection-details.sh [build folder] [output folder]
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/gui/guilib.sh"
gui_setup "${1:-$here/build}" "${2:-$(mktemp -d /tmp/lumora-details.XXXXXX)}"

launcher_with_sample_job
launcher_button details
w="Lumora Spanza Details"
waitfor "$w" >/dev/null; sleep 1
winshot details-floor "$w"
click 90 167 2                                 # DETAIL 1
waitfor "Detail number 1, Joist bearing on wall plate" >/dev/null
click 329 340; typ "Ground floor, all external walls"
winshot details-detail "Detail number 1, Joist bearing on wall plate"
click 115 382 1.5                              # Accept
click 260 167 2                                # DETAIL 2
waitfor "Detail number 2, Rim board at external wall" >/dev/null
click 115 382 1.5                              # Accept
click 335 33 2                                 # Roof Details
click 90 167 2                                 # DETAIL 11
waitfor "Detail number 11, .*" >/dev/null
click 115 382 1.5                              # Accept
click 240 33 2                                 # Floor Details: the chosen ones outlined
winshot details-chosen "$w"

click 558 33 3                                 # View Selections
winshot details-view-selections " "            # its caption is a single blank
areashot details-view-selections-top 0 0 960 400
key Return; sleep 1                            # OK

click 272 8 1                                  # Print
areashot details-print-menu 0 0 420 70
click 333 29 2                                 # List Of All Details
pdf="$(save_pdf 4)"
pageshot details-catalogue "$pdf" 1 420
pdftotext -layout "$pdf" - | grep -q "DIRECTORY" || fail "the catalogue has no DIRECTORY column"

click 32 33 1.5                                # Exit
waitfor "Information" >/dev/null; key Return   # save the changes: Yes
waitfor "Lumora" >/dev/null; sleep 1
[ -f "$prog/Jobs/Sample House.WPZ" ] || fail "the job's details were not saved"

# the job's chosen details, from the launcher's Reports
launcher_button reports
waitfor "Print Report" >/dev/null
click 260 392 1.5                              # Select items to print
click 531 319; click 531 385                   # Floor Joist Plan, Member Schedule off
click 272 429                                  # Connection Details on
winshot details-report-items "Print Report"
click 910 1000 2                               # Print PDF
pdf="$(save_pdf 8)"
pdftotext -layout "$pdf" - | grep -q "Joist bearing on wall plate" || fail "the report has not the chosen details"
pageshot details-report-page "$pdf" 2 0
echo "Done: the pictures are in $out, to be looked at; the report is $pdf."
