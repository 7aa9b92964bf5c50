#!/usr/bin/env bash
# The Win32 window program end to end under Wine, driven by its keys as a user
# drives it (xdotool), on the display of the run (scripts/test-windows runs
# CTest under scripts/test-window-manager): File > Convert of each bundled
# example as a saved case through the stand-in automation server (the
# selection dialog for the two-column case, a column picked and a column's
# name typed) and one as a case document through the built-in simulator,
# each saved file byte for byte the Linux batch tool's, the placement in the
# registry after File > Exit, and no stand-in server left running. Then, with
# the program started again: beside a damaged member table, a warning at
# start-up, a case document converted and a saved case refused; a wait for a
# simulator that stays busy, stopped by the progress window's Cancel (File >
# Exit then ends the server, and says so); two conversions in the user's
# simulator (the stand-in started by hand), each case closed again and the
# simulator left running at File > Exit; a case the user had open there,
# read as it stands (the program says so) and left open; and, under the
# default member table, the simulator left running with the case closed,
# which File > Exit says.
#
#   window_end_to_end.sh LINUX_TOOL FENWOLD_EXE STANDIN SOURCE_DIR [SHOTS_DIR]
#
# With SHOTS_DIR, a screenshot of each window as it shows (xwd and netpbm),
# for the documentation. Makes its own Wine prefix, removed at the end.
set -uo pipefail
linux_tool=$1 fenwold_exe=$2 standin=$3 source_dir=$4 shots=${5:-}
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
  echo "FAIL: needs a display (scripts/test-window-manager) and xdotool"
  exit 1
fi

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows_path() { echo "Z:${1//\//\\}"; }
# shellcheck source=../../comserver/standin_processes.sh
source "$source_dir/tests/comserver/standin_processes.sh"

# wait_window TITLE_REGEX: the window's id, once it shows (up to 60 s: Wine
# starts slowly on a loaded machine); it is activated, so keys go to it.
wait_window() {
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1)
  if [ -z "$id" ]; then
    return 1
  fi
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  echo "$id"
}
# gone ID: waits until the window has closed (up to 60 s).
gone() {
  for _ in $(seq 600); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# shot NAME ID: the window with the frame the window manager draws around it,
# cut from the screen.
shot() {
  [ -n "$shots" ] || return 0
  sleep 1  # the window drawn
  local x y w h l=0 r=0 t=0 b=0
  read -r x y w h < <(xwininfo -id "$2" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {print x, y, w, h}')
  IFS=', ' read -r l r t b < <(xprop -id "$2" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9, ]*$')
  # The frame from the screen, the inside from the window itself (what the
  # screen shows of a window Wine has just drawn may lag behind).
  xwd -silent -root | xwdtopnm 2>/dev/null |
    pnmcut -left $((x - l)) -top $((y - t)) -width $((w + l + r)) -height $((h + t + b)) \
      >"$shots/frame.pnm"
  xwd -silent -id "$2" | xwdtopnm 2>/dev/null >"$shots/inside.pnm"
  pnmpaste "$shots/inside.pnm" "$l" "$t" "$shots/frame.pnm" | pnmtopng >"$shots/$1.png" 2>/dev/null
  rm -f "$shots/frame.pnm" "$shots/inside.pnm"
}
keys() { xdotool key --clearmodifiers --delay 50 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 20 "$1"; }

# answer_box TEXT_NOTE: confirms the next message box of the program.
answer_box() {
  local id
  id=$(wait_window '^Fenwold$') || { fail "no message box ($1)"; return 1; }
  [ -n "${2:-}" ] && shot "$2" "$id"
  keys Return
  gone "$id" || fail "the message box ($1) did not close"
}

# said TEXT LOG: how many message boxes said TEXT, by the LOG of a program
# run with Wine's trace of message boxes (WINEDEBUG=+msgbox: the text of
# each box as it shows).
said() { grep -c "trace:msgbox:.*$1" "$2"; }

wineboot -i >/dev/null 2>&1
wineserver -w
wine "$standin" /RegServer || { echo "FAIL: the stand-in server could not be registered"; exit 1; }
wineserver -w

# The program with the member table's corrections beside it: the stand-in's
# application class.
mkdir -p "$work/program" "$work/out"
cp "$fenwold_exe" "$work/program/fenwold.exe"
printf '{"format": "fenwold-members/1", "applicationClass": "Fenwold.StandIn.Application"}' \
  >"$work/program/fenwold-members.json"

# Started in the examples' folder, where its open dialog begins.
cd "$source_dir/examples" || exit 1
wine "$work/program/fenwold.exe" >"$work/program.log" 2>&1 &
program_pid=$!
main=$(wait_window '^Dravik Fenwold$') || { echo "FAIL: the main window did not show"; exit 1; }
shot main-window "$main"

# convert NAME CASE COLUMN: File > Convert of CASE; with a position (1 = the
# first), the column is picked in the selection dialog; with a name, the name
# is typed into the dialog's text field.
convert() {
  local name=$1 case_file=$2 position=${3:-}
  xdotool windowactivate --sync "$main" 2>/dev/null
  keys ctrl+o
  local open
  open=$(wait_window '^Open$') || { fail "$name: no open dialog"; return; }
  [ "$name" = debutanizer ] && shot open-dialog "$open"
  type_text "$(windows_path "$case_file")"
  keys Return
  gone "$open" || { fail "$name: the open dialog did not close"; return; }
  if [ -n "$position" ]; then
    local pick
    pick=$(wait_window '^Select Column$') || { fail "$name: no selection dialog"; return; }
    if [[ $position =~ ^[0-9]+$ ]]; then
      for _ in $(seq "$position"); do keys Down; done
    else
      type_text "$position"
    fi
    shot pick-dialog "$pick"
    keys Tab Return
    gone "$pick" || { fail "$name: the selection dialog did not close"; return; }
  else
    answer_box "automatic selection" "${name}-selection" || return
  fi
  # What the user must know before saving (a column that is no standard
  # distillation unit, data that could not be read) is confirmed as it comes.
  # The progress window, titled as the boxes are, takes Return without
  # stopping and closes when the reading ends.
  local save='' title=''
  for _ in $(seq 5); do
    save=$(timeout 60 xdotool search --sync --onlyvisible --name '^(Save As|Fenwold)$' | tail -1)
    [ -n "$save" ] || break
    title=$(xdotool getwindowname "$save")
    [ "$title" = "Save As" ] && break
    xdotool windowactivate --sync "$save"
    shot "${name}-before-saving-$(date +%s%N)" "$save"
    keys Return
    gone "$save"
  done
  [ "$title" = "Save As" ] || { fail "$name: no save dialog"; return; }
  xdotool windowactivate --sync "$save"
  [ "$name" = debutanizer ] && shot save-dialog "$save"
  type_text "$(windows_path "$work/out/$name.trn")"
  keys Return
  gone "$save" || { fail "$name: the save dialog did not close"; return; }
  answer_box "file saved" "${name}-saved"
}

# A case document (a recording) converts with the built-in simulator: no
# server is started for it.
convert recording "$source_dir/examples/debutanizer.hsc"
[ -z "$(standin_pids)" ] || fail "recording: a case document was sent to the simulator"
# Cases saved by the simulator go to it: fixtures that begin as its saved
# cases do, each the bundled example after that line (the stand-in serves
# it).
mkdir -p "$work/cases"
for example in debutanizer gas-plant; do
  { printf 'SimulationCase10\r\n'; cat "$source_dir/examples/$example.hsc"; } \
    >"$work/cases/$example.hsc"
done
convert debutanizer "$work/cases/debutanizer.hsc"
[ -n "$(standin_pids)" ] || fail "debutanizer: a saved case did not go to the simulator"
convert gas-plant-T-100 "$work/cases/gas-plant.hsc" 1
convert gas-plant-T-101 "$work/cases/gas-plant.hsc" 2
# A column's name typed as listed is the column converted.
convert typed-gas-plant-T-101 "$work/cases/gas-plant.hsc" T-101

# Help > About by its access keys, closed with Escape.
xdotool windowactivate --sync "$main"
keys alt+h a
if about=$(wait_window '^About Fenwold$'); then
  shot about-box "$about"
  keys Escape
  gone "$about" || fail "the About box did not close with Escape"
else
  fail "Help > About showed no About box"
fi

# File > Exit: the program ends, and the stand-in it started with it.
xdotool windowactivate --sync "$main"
keys ctrl+x
for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
  fail "the program did not end after File > Exit"
else
  wait "$program_pid" || fail "the program ended with status $?"
  program_pid=
fi
for _ in $(seq 100); do [ -z "$(standin_pids)" ] && break; sleep 0.1; done
[ -z "$(standin_pids)" ] || fail "a stand-in server is still running after File > Exit"

for name in recording debutanizer gas-plant-T-100 gas-plant-T-101; do
  example=${name%-T-*}
  [ "$name" = recording ] && example=debutanizer
  case_file=$source_dir/examples/$example.hsc
  column=()
  [ "$example" != debutanizer ] && column=(-c "${name#gas-plant-}")
  "$linux_tool" "$case_file" -o "$work/out/$name.linux.trn" "${column[@]}" >/dev/null 2>&1
  if [ ! -f "$work/out/$name.trn" ]; then
    fail "$name: no file saved"
  elif ! cmp -s "$work/out/$name.trn" "$work/out/$name.linux.trn"; then
    fail "$name: the saved file differs from the Linux batch tool's"
  fi
done
cmp -s "$work/out/typed-gas-plant-T-101.trn" "$work/out/gas-plant-T-101.linux.trn" ||
  fail "typed-gas-plant-T-101: the saved file differs from the Linux batch tool's T-101"

# The placement: the window opened at the defaults and was not moved, so the
# values read are written back as they were. Read once the prefix's Wine
# server has ended, so the registry is read back from its files on disk, as
# the program's next start reads it (a query made while that server is
# shutting down may find no key).
wineserver -w
settings=$(wine reg query 'HKCU\Software\Fenwold\Settings' 2>&1 | tr -d '\r')
for pair in MainLeft=1000 MainTop=1000 MainWidth=6000 MainHeight=3500; do
  key=${pair%=*} value=${pair#*=}
  echo "$settings" | grep -Eq "^ +$key +REG_SZ +$value\$" ||
    fail "the registry holds no $key of $value after File > Exit: $settings"
done

# A member table beside the program that is no JSON text: the program starts
# all the same and warns of it at once; a case document converts with the
# built-in simulator, and a case for the simulator is refused (a message, no
# server started, no save dialog).
mkdir -p "$work/broken"
cp "$fenwold_exe" "$work/broken/fenwold.exe"
printf '{"format": "fenwold-members/1",\n "applicationClass": "Fenwold.StandIn.Application",}\n' \
  >"$work/broken/fenwold-members.json"
wine "$work/broken/fenwold.exe" >>"$work/program.log" 2>&1 &
program_pid=$!
if main=$(wait_window '^Dravik Fenwold$'); then
  answer_box "broken table: the warning at start-up" broken-table-warning
  convert broken-table-recording "$source_dir/examples/debutanizer.hsc"
  cmp -s "$work/out/broken-table-recording.trn" "$work/out/recording.linux.trn" ||
    fail "broken table: the case document's file differs from the Linux batch tool's"
  xdotool windowactivate --sync "$main"
  keys ctrl+o
  if open=$(wait_window '^Open$'); then
    type_text "$(windows_path "$work/cases/debutanizer.hsc")"
    keys Return
    gone "$open" || fail "broken table: the open dialog did not close"
    answer_box "broken table: the saved case refused" broken-table-refused
    [ -z "$(standin_pids)" ] || fail "broken table: a saved case was sent to the simulator"
    [ -z "$(timeout 5 xdotool search --sync --onlyvisible --name '^Save As$' 2>/dev/null)" ] ||
      fail "broken table: a save dialog came for the refused case"
  else
    fail "broken table: no open dialog"
  fi
  xdotool windowactivate --sync "$main"
  keys ctrl+x
  for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && fail "broken table: the program did not end after File > Exit"
  program_pid=
else
  fail "broken table: the program did not start"
fi

# A simulator busy for a while (turns every call away after its first 100,
# for 40 s): the progress window shows while the program waits for it, and
# its Cancel stops the conversion at once (not after the three minutes the
# program waits) with nothing written: no save dialog comes and no file is
# added to the output folder. A stop is no sign that the simulator does not
# answer: File > Exit tells the server the program started to Quit once it
# answers again, and no server is left running.
before_busy=$(ls -A "$work/out")
busy_log=$work/program-busy.log
busy_server_log=$work/program-busy-server.log
FENWOLD_STANDIN_FAULT=busy:100:40 FENWOLD_STANDIN_LOG=$(windows_path "$busy_server_log") \
  WINEDEBUG=-all,+msgbox wine "$work/program/fenwold.exe" >"$busy_log" 2>&1 &
program_pid=$!
if main=$(wait_window '^Dravik Fenwold$'); then
  keys ctrl+o
  if open=$(wait_window '^Open$'); then
    type_text "$(windows_path "$work/cases/debutanizer.hsc")"
    keys Return
    gone "$open" || fail "busy: the open dialog did not close"
    answer_box "busy: automatic selection"
    if progress=$(wait_window '^Fenwold$'); then
      sleep 5  # well into the wait: the reading needs thousands of calls
      shot waiting-for-the-simulator "$progress"
      xdotool windowactivate --sync "$progress"
      keys space
      cancelled=$SECONDS
      gone "$progress" || fail "busy: the progress window did not close after Cancel"
      answer_box "busy: stopped" busy-stopped
      [ $((SECONDS - cancelled)) -lt 30 ] ||
        fail "busy: Cancel did not stop the wait ($((SECONDS - cancelled)) s)"
      # A conversion that went on after the stop would ask for the file next.
      [ -z "$(timeout 5 xdotool search --sync --onlyvisible --name '^Save As$' 2>/dev/null)" ] ||
        fail "busy: a save dialog came after Cancel"
    else
      fail "busy: no progress window while the simulator was busy"
    fi
  else
    fail "busy: no open dialog"
  fi
  after_busy=$(ls -A "$work/out")
  [ "$after_busy" = "$before_busy" ] ||
    fail "busy: a file was written: $(comm -13 <(echo "$before_busy") <(echo "$after_busy"))"
  # File > Exit quits the server the program started once its busy time is
  # over, and has nothing to say of it.
  xdotool windowactivate --sync "$main"
  keys ctrl+x
  for _ in $(seq 900); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && fail "busy: the program did not end after File > Exit"
  program_pid=
  grep -qx quit "$busy_server_log" 2>/dev/null ||
    fail "busy: the server the program started was not told to Quit: $(cat "$busy_server_log")"
  [ "$(said "it was ended." "$busy_log")" = 0 ] ||
    fail "busy: the program says it ended the simulator: $(grep msgbox "$busy_log")"
  for _ in $(seq 100); do [ -z "$(standin_pids)" ] && break; sleep 0.1; done
  [ -z "$(standin_pids)" ] || fail "busy: a stand-in server is still running after File > Exit"
else
  fail "busy: the main window did not show"
fi
cat "$busy_log" >>"$work/program.log"

# The user's simulator already running (the stand-in started by hand; its
# log holds the cases it opened and closed): a saved case and then another
# convert through it, each case is closed again once the program is done
# with it, and File > Exit leaves the simulator running. Then the user has a
# case open there (a script opened it, and the server keeps it open): the
# program says so in a box, reads it as it stands, and leaves it open.
standin_log=$work/standin.log
FENWOLD_STANDIN_LOG=$(windows_path "$standin_log") wine "$standin" >/dev/null 2>&1 &
user_standin=$!
sleep 5
cat >"$work/open_case.vbs" <<'VBS'
' Opens the case CASE as a user's script does, and leaves it open.
Dim simulationCase
Set simulationCase = GetObject(WScript.Arguments(0))
WScript.Echo simulationCase.Title.Value
VBS
already_open="was already open in the simulator; it is read as it stands there"
running_log=$work/program-running.log
WINEDEBUG=-all,+msgbox wine "$work/program/fenwold.exe" >"$running_log" 2>&1 &
program_pid=$!
if main=$(wait_window '^Dravik Fenwold$'); then
  convert running-debutanizer "$work/cases/debutanizer.hsc"
  convert running-gas-plant-T-101 "$work/cases/gas-plant.hsc" 2
  [ "$(said "$already_open" "$running_log")" = 0 ] ||
    fail "running: a case the program opened itself is said to have been open already"
  WINEDEBUG=-all wine cscript //nologo "$(windows_path "$work/open_case.vbs")" \
    "$(windows_path "$work/cases/debutanizer.hsc")" >/dev/null 2>&1
  # The box that says so comes first; the conversion goes on after it.
  convert running-already-open "$work/cases/debutanizer.hsc"
  [ "$(said "$already_open" "$running_log")" = 1 ] ||
    fail "running: the program did not say once that the case was already open: $(grep msgbox "$running_log")"
  xdotool windowactivate --sync "$main"
  keys ctrl+x
  for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && fail "running: the program did not end after File > Exit"
  program_pid=
  for name in debutanizer gas-plant-T-101 already-open; do
    linux=${name/already-open/debutanizer}
    cmp -s "$work/out/running-$name.trn" "$work/out/$linux.linux.trn" ||
      fail "running: the $name file differs from the Linux batch tool's"
  done
  kill -0 "$user_standin" 2>/dev/null || fail "running: the user's simulator was quit"
  opened=$(grep -c '^opened ' "$standin_log") closed=$(grep -c '^closed ' "$standin_log")
  [ "$opened/$closed" = 3/2 ] ||
    fail "running: a case the program opened is still open, or the user's was closed: $(cat "$standin_log")"
else
  fail "running: the main window did not show"
fi
cat "$running_log" >>"$work/program.log"

# The same simulator under the default member table (no correction beside
# the program), whose application class the stand-in does not register, as
# for a user who runs another version of the simulator: the program cannot
# tell that it did not start it. The case is closed again, the simulator
# left running, and File > Exit says so in a box the program's end waits
# for.
mkdir -p "$work/program-default"
cp "$fenwold_exe" "$work/program-default/fenwold.exe"
left_running="The simulator was left running: Fenwold could not tell that it had started it."
default_log=$work/program-default.log
WINEDEBUG=-all,+msgbox wine "$work/program-default/fenwold.exe" >"$default_log" 2>&1 &
program_pid=$!
if main=$(wait_window '^Dravik Fenwold$'); then
  convert default-table "$work/cases/gas-plant.hsc" 2
  xdotool windowactivate --sync "$main"
  keys ctrl+x
  answer_box "left running" left-running
  for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && fail "default table: the program did not end after File > Exit"
  program_pid=
  [ "$(said "$left_running" "$default_log")" = 1 ] ||
    fail "default table: the program did not say once that it left the simulator running: $(grep msgbox "$default_log")"
  cmp -s "$work/out/default-table.trn" "$work/out/gas-plant-T-101.linux.trn" ||
    fail "default table: the file differs from the Linux batch tool's"
  kill -0 "$user_standin" 2>/dev/null || fail "default table: the user's simulator was quit"
  grep -qx quit "$standin_log" && fail "default table: the user's simulator was told to Quit"
  opened=$(grep -c '^opened ' "$standin_log") closed=$(grep -c '^closed ' "$standin_log")
  [ "$opened/$closed" = 4/3 ] ||
    fail "default table: the case the program opened is still open: $(cat "$standin_log")"
else
  fail "default table: the main window did not show"
fi
cat "$default_log" >>"$work/program.log"
kill "$user_standin" 2>/dev/null
wait "$user_standin" 2>/dev/null
for _ in $(seq 100); do [ -z "$(standin_pids)" ] && break; sleep 0.1; done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s); the program said:"
  cat "$work/program.log"
  exit 1
fi
echo "ok: eight conversions through the window program, the registry and the end as expected"
