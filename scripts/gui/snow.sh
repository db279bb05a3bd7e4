#!/usr/bin/env bash
# The snow-load calculator with the real programs under Xvfb: from the
# launcher's client details of the sample job (state Vic, Default Walls &
# Loads, the Ground Snow Load's "..." button), Mount Buller Village is
# picked, "No Snow" is looked at, and the load is accepted into the client
# details; then the calculator is started alone from the program folder.
# The pictures go to the output folder, to be looked at.
#
#   scripts/gui/snow.sh [build folder] [output folder]
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/scripts/gui/guilib.sh"
gui_setup "${1:-$here/build}" "${2:-$(mktemp -d /tmp/lumora-snow.XXXXXX)}"

launcher_with_sample_job
click 418 320 1                                # File
click 472 430 2                                # Client Details
waitfor "Client Details" >/dev/null
click 953 536 1; click 855 537 1               # State: Vic
click 464 125 1                                # Default Walls & Loads
winshot snow-client-loads "Client Details"
click 1001 681 3                               # Ground Snow Load: ...
c="Snow Load Calculator \(AUS/NZ\)"
waitfor "$c" >/dev/null
winshot snow-start "$c"
click 396 324 0.8; key Escape; key Down        # VIC (Alpine) - Altitude between 1200m to 1800m
click 396 364 0.8; key Escape; key Down        # VIC (Alpine) - Snow Region AS
click 396 404 0.8; key Escape
for _ in $(seq 12); do xdotool key Down; sleep 0.1; done   # Mount Buller - Village (Altitude = 1585m)
sleep 0.5
winshot snow-buller "$c"
click 253 245 0.8                              # No Snow
winshot snow-no-snow "$c"
click 337 245 0.8                              # Snow: back to the lists, as they were
click 429 472 3                                # Accept
nowindow "$c"
winshot snow-accepted "Client Details"
grep -q "14.797" "$prog/Nevasko.txt" 2>/dev/null && fail "the answer file was left behind"
click 1053 817 1.5                             # Cancel: the job stays as it was

# alone, from the program folder: no state is handed to it
rm -f "$prog/Countrycode.txt"
(cd "$prog" && exec ./Nevasko >"$out/nevasko.log" 2>&1) &
sleep 3
winshot snow-alone-message "Lumora Snow Load Calculator \(AUS/NZ\)"
key Return; sleep 1
winshot snow-alone "$c"
click 429 472 2                                # Accept: an empty answer
nowindow "$c"
echo "Done: the pictures are in $out, to be looked at."
