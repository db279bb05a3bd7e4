#!/usr/bin/env bash
# The bracing program with the real programs under Xvfb: the launcher opens
# the sample job, Bracing starts, the building is given the house's outline
# (9 m x 12 m, hip roof) and the wind class N2, and the overall summary and
# the building are printed to a PDF file. The pictures go to the output
# folder, to be looked at.
#
#   scripts/gui/bracing.sh [build folder] [output folder]
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/gui/guilib.sh"
gui_setup "${1:-$here/build}" "${2:-$(mktemp -d /tmp/lumora-bracing.XXXXXX)}"

launcher_with_sample_job
launcher_button bracing
waitfor "Lumora Bracing" >/dev/null; sleep 1
areashot bracing-start 0 0 936 790           # the program's own default building

click 230 179; key ctrl+a; typ "9"; key Tab  # Width (m)
click 230 207; key ctrl+a; typ "12"; key Tab # Length (m)
click 62 93 1.5                              # Wind Speed: Select
winshot bracing-wind "Select Wind Speed"
click 527 440; click 470 540 1.5             # N2, Ok
areashot bracing-result 0 0 936 790

click 132 7 1                                # Print
areashot bracing-print-menu 0 0 420 110
click 218 72 2                               # All Buildings & Summary
waitfor "Information" >/dev/null; key Return # save the changes first: Yes
pdf="$(save_pdf)"
pageshot bracing-printout "$pdf" 1 420
[ -f "$prog/Jobs/Sample House.TBD" ] || fail "the bracing file was not saved"
pdftotext -layout "$pdf" - | grep -q "Width = 9.0 m, Length = 12.0 m" || fail "the printout has not the building"
click 20 32 4                                # Exit: back to the launcher
waitfor "Lumora" >/dev/null
echo "Done: the pictures are in $out, to be looked at; the printout is $pdf."
