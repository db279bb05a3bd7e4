#!/usr/bin/env bash
# The connection selector (Select Bracket in the launcher) with the real
# programs under Xvfb: the launcher opens the sample job, the first joist
# hanger is chosen for the mark J1 with a note, the job is saved, and View
# Selected Connections is opened. The design program's member end (Select
# Hanging Bracket) is in design-member.sh. The pictures go to the output
# folder, to be looked at.
#
#   scripts/gui/select-bracket.sh [build folder] [output folder]
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/gui/guilib.sh"
gui_setup "${1:-$here/build}" "${2:-$(mktemp -d /tmp/lumora-bracket.XXXXXX)}"

launcher_with_sample_job
launcher_button bracket
w="Lumora Connections"
waitfor "$w" >/dev/null; sleep 1
areashot bracket-pages 0 0 1200 540
click 119 167 2                                # the first bracket's picture
waitfor "Selected Connection" >/dev/null
click 581 323                                  # the mark J1
click 825 552; typ "Joists J1 to the ridge beam"
winshot bracket-selected "Selected Connection"
click 632 637 1.5                              # Accept
click 186 33 1.5                               # Save
[ -f "$prog/Jobs/Sample House.TCN" ] || fail "the job's brackets were not saved"
click 314 33 2                                 # View Selected Connections
waitfor "Selected Connections" >/dev/null
areashot bracket-view-selected 0 0 900 300
key Return; sleep 1                            # OK
click 32 33 4                                  # Exit: back to the launcher
waitfor "Lumora" >/dev/null
echo "Done: the pictures are in $out, to be looked at."
