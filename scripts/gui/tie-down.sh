#!/usr/bin/env bash
# The tie-down program with the real programs under Xvfb: the launcher opens
# the sample job, Tie-Down starts with its default loads, a new mark TD1
# (trusses to the wall frame, 3000 mm uplift load width, fixings at 900 mm)
# gets its uplift force, the next connection that works is chosen, the mark
# is saved and printed to a PDF file. The pictures go to the output folder,
# to be looked at.
#
#   scripts/gui/tie-down.sh [build folder] [output folder]
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/gui/guilib.sh"
gui_setup "${1:-$here/build}" "${2:-$(mktemp -d /tmp/lumora-tiedown.XXXXXX)}"

launcher_with_sample_job
launcher_button tiedown
winshot tiedown-default-loads "Default Loads"  # a job without tie-downs yet
click 649 655 1.5                              # OK
w="HALVIST"                                    # the main window's caption
waitfor "$w" >/dev/null
click 447 241 1                                # New Mark
click 875 303; typ "TD1"; key Tab              # Mark
typ "Trusses to top plates"; key Tab           # Description
click 370 365 1                                # Rafter/trusses to wall frame or floor frame
winshot tiedown-not-calculated "$w"
click 502 479; key ctrl+a; typ "3000"; key Tab # ULW (mm)
key ctrl+a; typ "900"; key Tab; sleep 1.5      # Fixing Spacing (mm)
winshot tiedown-force "$w"
click 735 657 1                                # >: the next connection that works
winshot tiedown-connection "$w"
click 388 241 1.5                              # Save
[ -f "$prog/Jobs/Sample House.TTD" ] || fail "the tie-down file was not saved"
winshot tiedown-saved "$w"

click 458 217 1                                # Print
areashot tiedown-print-menu 244 210 620 110
click 522 260 2                                # Current Tie-Down
pdf="$(save_pdf 3)"
pageshot tiedown-printout "$pdf" 1 330
pdftotext -layout "$pdf" - | grep -q "Tiedown Force = 2.4 kN" || fail "the printout has not the force"
click 264 241 4                                # Exit: back to the launcher
waitfor "Lumora" >/dev/null
echo "Done: the pictures are in $out, to be looked at; the printout is $pdf."
