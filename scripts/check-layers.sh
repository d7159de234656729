#!/usr/bin/env bash
# check-layers.sh [source root]: every `#include "X/..."` of the sources must follow an edge of the
# table below, and only the layers marked Qt may include Qt. Prints each file:line that breaks it
# and exits 1.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)

# A layer is a folder (or a file); a source belongs to the longest layer that holds it. A layer may
# include itself, the layers it lists and, through them, what those may include; test folders pass
# nothing on. A listed folder that is no layer of its own stands for every layer under it.
# Qt: the layers that may include Qt (<Q...> and the moc's files); a build without Qt leaves them out.
table=$(cat <<'TABLE'
# layer                         Qt  may include
# The figures the autopilot and the simulator share, plain constants.
ZAV_Platform/Units              -
ZAV_Platform/Core               -   ZAV_Platform/Units
ZAV_Platform/Graphics           -   ZAV_Platform/Core
# The system's own calls beneath the portable platform, one edge per system.
ZAV_Platform/Posix              -   ZAV_Platform/Core
ZAV_Platform/Win32              -   ZAV_Platform/Graphics
ZAVLIB                          -   ZAV_Platform
ZAVLIB/Controls                 -   ZAVLIB
ZAV_MatchCharacters             -   ZAVLIB
ZAV_AutoPilot/Records           -   ZAVLIB
ZAV_AutoPilot/ControlLaws       -   ZAV_AutoPilot/Records
ZAV_AutoPilot/Threads           -   ZAV_AutoPilot/Records
ZAV_AutoPilot/ScreenReading     -   ZAV_AutoPilot/Threads ZAV_AutoPilot/ControlLaws ZAV_MatchCharacters
ZAV_AutoPilot/FlightPlan        -   ZAV_AutoPilot/Records
ZAV_AutoPilot/Flying            -   ZAV_AutoPilot/FlightPlan ZAV_AutoPilot/Threads ZAV_AutoPilot/ControlLaws
ZAV_AutoPilot/Workers           -   ZAV_AutoPilot/Flying
ZAV_AutoPilot/MainWindow        -   ZAV_AutoPilot/Workers ZAV_AutoPilot/ScreenReading
ZAV_AutoPilot/DiagnosticView    -   ZAV_AutoPilot/MainWindow ZAVLIB/Controls
ZAV_AutoPilot/FlightPlanDialog  -   ZAV_AutoPilot/MainWindow ZAVLIB/Controls
ZAV_Simulator/Model             -   ZAV_Platform/Units
ZAV_Simulator/Render            -   ZAV_Platform
ZAV_Simulator/Host              -   ZAV_Simulator/Render ZAV_Simulator/Model
ZAV_UI                          Qt  ZAV_AutoPilot ZAV_Simulator ZAVLIB/Controls
app                             -   ZAV_AutoPilot ZAV_Simulator ZAVLIB/Controls
app/Qt                          Qt  app ZAV_UI
# The simulator as a Windows program: the command-line layer's options, the system's own calls.
app/SimulatorProgram            -   app ZAV_Platform/Win32
# main hands the Qt part to the command line when it is built.
app/main.cpp                    -   app app/Qt
# The developer tool's commands, over the template generation.
app/Commands/Tool               -   app tools
tools                           -   app
bench                           -   app tests/Support tests/ZAV_AutoPilot/Threads/WorkerThreadsScenario.h
fuzz                            -   app
tests/Support                   -   ZAV_AutoPilot ZAV_Simulator ZAVLIB/Controls
tests/ZAV_Platform              -   ZAV_Platform tests/Support
tests/ZAVLIB                    -   ZAVLIB ZAVLIB/Controls tests/Support
# The templates checked against what the tool generates.
tests/ZAV_MatchCharacters       -   ZAV_MatchCharacters tools tests/Support
# The autopilot's threads flown against the simulator.
tests/ZAV_AutoPilot             -   ZAV_AutoPilot ZAV_Simulator tests/Support
# The worker threads scenario, which the spine benchmark runs too.
tests/ZAV_AutoPilot/Threads/WorkerThreadsScenario.h -  ZAV_AutoPilot/Threads
# The automation server read back through the autopilot's position estimate.
tests/ZAV_Simulator             -   ZAV_Simulator ZAV_AutoPilot/Flying tests/Support
# The flight plan dialog flying a plan headless.
tests/ZAV_UI                    Qt  ZAV_UI app tests/Support
tests/app                       -   app app/SimulatorProgram tests/Support
tests/app/Qt                    Qt  app/Qt tests/app tests/Support
TABLE
)

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  sources=$(git ls-files -co --exclude-standard -- '*.h' '*.cpp')
else
  sources=$(find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's#^\./##')
fi

{
  printf '%s\n' "$table"
  echo '@@sources'
  for f in $sources; do [[ -f $f ]] && echo "$f"; done
  echo '@@includes'
  for f in $sources; do [[ -f $f ]] && echo "$f"; done |
    xargs -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true
} | awk '
  function layer_of(path,    best, l) {
    best = ""
    for (l in qt)
      if ((path == l || index(path, l "/") == 1) && length(l) > length(best)) best = l
    return best
  }
  # The layers an entry of the table stands for, as keys of out.
  function expand(entry, out,    l, n) {
    n = 0
    for (l in qt)
      if (l == entry || (!(entry in qt) && index(l, entry "/") == 1)) { out[l] = 1; n++ }
    if (n == 0) { print "check-layers: the table names no layer " entry; bad_table = 1 }
  }
  function close_over(layer,    todo, n, i, j, got, l, parts, k) {
    n = split(uses[layer], todo, " ")
    for (i = 1; i <= n; i++) {
      delete got
      expand(todo[i], got)
      for (l in got) {
        if ((layer SUBSEP l) in allowed) continue
        allowed[layer, l] = 1
        if (index(l, "tests/") == 1) continue
        k = split(uses[l], parts, " ")
        for (j = 1; j <= k; j++) todo[++n] = parts[j]
      }
    }
  }
  function fail(where, why) { print where ": " why; failures++ }
  section == "" && /^@@sources$/ { section = "sources"; for (l in qt) close_over(l); next }
  section == "" {
    if ($0 ~ /^[[:space:]]*(#|$)/) next
    qt[$1] = ($2 == "Qt")
    line = $0; sub(/^[[:space:]]*[^[:space:]]+[[:space:]]+[^[:space:]]+[[:space:]]*/, "", line)
    uses[$1] = line
    next
  }
  /^@@includes$/ { section = "includes"; next }
  section == "sources" {
    if (layer_of($0) == "") fail($0, "in no layer of the table")
    next
  }
  {
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    lineno = rest; sub(/:.*/, "", lineno)
    text = substr(rest, length(lineno) + 2)
    layer = layer_of(file)
    if (layer == "") next
    target = text; sub(/^[^<"]*[<"]/, "", target); sub(/[>"].*$/, "", target)
    if (text ~ /include[[:space:]]*</) {
      if (target ~ /^Q/ && !qt[layer]) fail(file ":" lineno, layer " is no Qt layer: <" target ">")
      next
    }
    if (target ~ /(^|\/)moc_|\.moc$/) {
      if (!qt[layer]) fail(file ":" lineno, layer " is no Qt layer: \"" target "\"")
      next
    }
    if (index(target, "/") == 0) next
    to = layer_of(target)
    if (to == "") fail(file ":" lineno, "\"" target "\" is in no layer of the table")
    else if (to != layer && !((layer SUBSEP to) in allowed))
      fail(file ":" lineno, layer " may not include " to ": \"" target "\"")
  }
  END {
    if (bad_table) exit 2
    if (failures) { print "check-layers: " failures " includes break the layers (scripts/check-layers.sh)"; exit 1 }
  }
'
