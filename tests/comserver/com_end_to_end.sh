#!/usr/bin/env bash
# The COM backend end to end under Wine: the Windows batch tool converts case
# documents through the stand-in automation server, which serves them as the
# real simulator does (tests/comserver/real_model.h: its member names, its
# kinds of object, its shapes), and must give the same column data file byte
# for byte, the same messages and the same exit status as the Linux batch
# tool through the built-in simulator. The variables the model read of the
# document (GetValue, IsKnown) must be those the built-in simulator answered
# for the same conversion, in the same order and units
# (fenwold-traced-convert of the Linux build): every value asked for afresh.
#
#   com_end_to_end.sh LINUX_TOOL WINDOWS_TOOL STANDIN SOURCE_DIR
#
# The Linux build's fenwold-traced-convert and fenwold-gencase are taken from
# beside LINUX_TOOL (LINUX_BUILD/cli/fenwold-convert).
# Makes its own Wine prefix (removed at the end), registers the stand-in for
# .hsc files there, and checks:
#   - a script client sees the real server's member names, shapes and errors
#     (standin_shapes.vbs);
#   - the bundled examples, a small column (also as its document gives it:
#     fluid carriers and no streams on its column flowsheet), generated
#     columns, failures injected at members and a case in folders with
#     non-ASCII letters convert alike on both, and a column that has not converged is refused
#     alike;
#   - the server started by the tool (a new process, its application
#     hidden) was told to Quit and is gone when the tool ends, and the tool
#     released nothing of it after it had ended (Wine's COM reports no
#     error);
#   - --probe reports which candidates of the table the server knows and what
#     they answer, and the member file it writes converts alike;
#   - another version of the simulator (FENWOLD_STANDIN_PROFILE=other-version):
#     an entry answered by its second candidate needs no correction, and one
#     renamed beyond every candidate fails naming the entry and its
#     candidates, and the probe leaves it unsettled, listing the renamed
#     member first among the stage's members (its type information), until a
#     member file corrects it;
#   - a server the user started is left running and not told to Quit, a
#     case the tool opened in it is closed again, and a case the user had
#     open there is read as it stands (the tool says so), and left open;
#     the same under a member table whose application class the server does
#     not register (the default table's), where the tool cannot tell that it
#     did not start the server: it closes its case, leaves the server
#     running, and says so;
#   - Ctrl+C ends a conversion with nothing written and status 130, and the
#     server the tool started is told to Quit and gone, however long its
#     Quit takes; Ctrl+C during a call that never returns ends the tool the
#     same way, soon; Ctrl+C while the server turns calls away as busy is no
#     sign that it does not answer: the server the tool started is told to
#     Quit, and a case opened in the user's server closed, once it answers;
#   - a server busy for a while converts alike; one busy beyond --timeout,
#     one that dies and one that hangs mid-conversion or while it opens the
#     case end it with status 1, their message and nothing written, and no
#     server the tool started is left running: one that stopped answering is
#     ended, and the tool says so; busy from the first call on, the wait
#     for a new object's type ends the session as any unanswered call;
#   - a conversion recorded under a server that died or stayed busy replays
#     to the same end (status 1, the same message, nothing written); one
#     under a server that hung writes no recording and says so (status 4);
#   - the probe of a server that dies or stays busy ends with status 1 and
#     the conversion's message, and writes no member file;
#   - faults at the ending calls (dying at Quit, busy from Application on)
#     are said once, in one true message;
#   - two conversions started together, each with a server that hangs, each
#     end the server they started; two on one case in the user's server do
#     not close it under each other;
#   - a case document converts with the built-in simulator, as on Linux;
#   - a case that is not there is said to be missing, and no server started.
set -uo pipefail
linux_tool=$1 windows_tool=$2 standin=$3 source_dir=$4
linux_build=$(dirname "$linux_tool")/..
traced_tool=$linux_build/tests/comserver/fenwold-traced-convert
gencase=$linux_build/examples/fenwold-gencase

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
standin_pid=
cleanup() {
  [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

wineboot -i >/dev/null 2>&1
wineserver -w
wine "$standin" /RegServer || { echo "FAIL: the stand-in server could not be registered"; exit 1; }
wineserver -w
printf '{"format": "fenwold-members/1", "applicationClass": "Fenwold.StandIn.Application"}' \
  >"$work/standin-members.json"

no_answer="The simulator did not answer in time (it may be busy or hung). Nothing was written."
ended="The simulator that Fenwold started did not answer; it was ended."
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows_path() { echo "Z:${1//\//\\}"; }
# shellcheck source=standin_processes.sh
source "$source_dir/tests/comserver/standin_processes.sh"
standin_running() { [ -n "$(standin_pids)" ]; }

# server_gone NAME: the server the tool started (none when the user started
# one) has ended; on a busy machine Wine may take a few seconds to let it.
server_gone() {
  [ -n "$standin_pid" ] && return
  local waited=0
  while standin_running && [ "$waited" -lt 60 ]; do
    sleep 0.5
    waited=$((waited + 1))
  done
  if standin_running; then
    fail "$1: the server the tool started is still running after 30 s"
    # Ended here, so that the cases after this one are judged on their own.
    kill $(standin_pids) 2>/dev/null
    sleep 1
  fi
}

# end_users_server: ends the server the user started ($standin_pid), and
# then Wine's own services: a server that ends while its class is
# registered as running stays registered in Wine's RPC service, and a later
# server's class, registered again, would not be found ("not registered").
# start_users_server LOG [FAULT]: starts the stand-in by hand, as a user
# starts the simulator (with the stand-in fault FAULT, if given), logging to
# LOG, and waits until it says it is running.
start_users_server() {
  standin_log=$1
  FENWOLD_STANDIN_FAULT=${2:-} FENWOLD_STANDIN_LOG=$(windows_path "$standin_log") \
    wine "$standin" >/dev/null 2>&1 &
  standin_pid=$!
  for _ in $(seq 120); do grep -qx running "$standin_log" 2>/dev/null && break; sleep 0.5; done
}

end_users_server() {
  kill "$standin_pid" 2>/dev/null
  wait "$standin_pid" 2>/dev/null
  standin_pid=
  wineserver -k 2>/dev/null
  wineserver -w
}

# convert NAME CASE [tool options]: runs both tools on CASE and compares;
# with COMPARE_CALLS=yes (the default) also the reads of variables. The
# Windows tool takes the member file MEMBERS (default: the one that names the
# stand-in's application class).
convert() {
  local name=$1 case_file=$2
  shift 2
  local out="$work/out-$name"
  mkdir -p "$out/linux" "$out/windows"
  "$linux_tool" "$case_file" -o "$out/linux/column.trn" "$@" >"$out/linux/stdout" 2>"$out/linux/stderr"
  local linux_status=$?
  local calls=${COMPARE_CALLS:-yes}
  [ "$calls" = yes ] && "$traced_tool" "$out/linux/calls" "$case_file" -o "$out/traced.trn" "$@" \
    >/dev/null 2>&1
  # Wine's COM errors (of the tool and of the server it starts) are kept
  # apart from the tool's messages. A release that finds the server gone
  # (0x800706BA) means the tool still held something of it when it ended. The
  # server ends as it takes the tool's last release, so the answer to that
  # one may be cut off (0x800706BE): the release is done, and no fault.
  FENWOLD_STANDIN_TRACE=$(windows_path "$out/windows/calls") WINEDEBUG=-all,err+ole \
    FENWOLD_STANDIN_LOG=$(windows_path "$out/windows/server.log") wine "$windows_tool" "$(windows_path "$case_file")" --simulator com -o "$(windows_path "$out/windows/column.trn")" \
    --member-map "$(windows_path "${MEMBERS:-$work/standin-members.json}")" "$@" \
    >"$out/windows/stdout" 2>"$out/windows/stderr-all"
  local windows_status=$?
  # Two lines are no fault of the tool's: the last release, whose answer the
  # ending server may cut off, and Wine's own start of its RPC service when
  # its service manager is not up yet (seen on a loaded machine, before any
  # call of the tool's; the conversion is still judged by the checks below).
  grep -E '^[0-9a-f]+:err:ole:' "$out/windows/stderr-all" |
    grep -v 'IRemUnknown_RemRelease failed with error 0x800706be$' |
    grep -v 'err:ole:start_rpcss Failed to open service manager$' >"$out/windows/com-errors"
  grep -vE '^[0-9a-f]+:err:ole:' "$out/windows/stderr-all" >"$out/windows/stderr"
  [ -s "$out/windows/com-errors" ] &&
    fail "$name: Wine's COM reported errors: $(sort "$out/windows/com-errors" | uniq -c | head -n 5)"
  [ "$linux_status" = "$windows_status" ] ||
    fail "$name: exit status $windows_status through COM, $linux_status through the built-in simulator"
  if [ -f "$out/linux/column.trn" ] || [ -f "$out/windows/column.trn" ]; then
    cmp -s "$out/linux/column.trn" "$out/windows/column.trn" ||
      fail "$name: the column data files differ"
  fi
  # A failure's reason names the member path through COM; the rest is alike.
  if [ "${COMPARE_REASONS:-exact}" = exact ]; then
    diff <(tr -d '\r' <"$out/windows/stderr") "$out/linux/stderr" >/dev/null ||
      fail "$name: the messages differ: $(diff <(tr -d '\r' <"$out/windows/stderr") "$out/linux/stderr")"
  else
    grep -qF "$COMPARE_REASONS" "$out/windows/stderr" ||
      fail "$name: the server's reason \"$COMPARE_REASONS\" is not in: $(cat "$out/windows/stderr")"
  fi
  server_gone "$name"
  # A server the tool started is told to Quit once it has served the case.
  [ -n "$standin_pid" ] || grep -qx quit "$out/windows/server.log" 2>/dev/null ||
    fail "$name: the server the tool started was not told to Quit"
  if [ "$calls" = yes ]; then
    # The reads of variables: "object GetValue unit" and "object IsKnown".
    variables() { tr -d '\r' | grep -E ' (GetValue [^ ]+|IsKnown)$'; }
    variables <"$out/linux/calls" >"$out/linux/variables"
    if [ ! -s "$out/linux/calls" ]; then
      fail "$name: the built-in simulator's call log is empty"
    elif ! diff "$out/linux/variables" <(variables <"$out/windows/calls" 2>/dev/null) \
      >"$out/variables.diff"; then
      fail "$name: the variables the stand-in read differ from the built-in simulator's:
$(head -n 20 "$out/variables.diff")"
    fi
  fi
}

# The small column's document lists its column flowsheet's fluid carriers but
# not its streams (the built-in simulator never reads them): the stand-in
# serves the carriers as the column flowsheet's streams, and the document
# converts as given (below). The script client and the injected failures
# look at the streams by name, so for them the stand-in is given the case's
# streams, the feed first.
python3 - "$source_dir/tests/data/convert/small_column.hsc" "$work/small.hsc" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
streams = range(len(doc["Flowsheet"]["Streams"]))
doc["Flowsheet"]["Operations"][0]["ColumnFlowsheet"]["Streams"] = [
    {"$ref": "/Flowsheet/Streams/%d" % i} for i in streams]
json.dump(doc, open(sys.argv[2], "w"))
PY

# What a script that automates the simulator sees of the server, late bound
# and without Fenwold's member table (standin_shapes.vbs): the real names and
# shapes, the real errors, in each profile.
for profile in current other-version; do
  shapes=$(FENWOLD_STANDIN_PROFILE=$profile WINEDEBUG=-all wine cscript //nologo \
    "$(windows_path "$source_dir/tests/comserver/standin_shapes.vbs")" \
    "$(windows_path "$work/small.hsc")" "$profile" 2>&1 | tr -d '\r')
  server_gone "shapes-$profile"
  [ "$(tail -n 1 <<<"$shapes")" = "faults: 0" ] ||
    fail "a script sees the server ($profile) otherwise than the real one: $shapes"
done

convert debutanizer "$source_dir/examples/debutanizer.hsc"
convert small-column "$source_dir/tests/data/convert/small_column.hsc"
convert gas-plant-T-100 "$source_dir/examples/gas-plant.hsc" -c T-100
convert gas-plant-T-101 "$source_dir/examples/gas-plant.hsc" -c T-101

# A member the server fails to answer.
python3 - "$work/small.hsc" "$work/failing.hsc" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
stage = doc["Flowsheet"]["Operations"][0]["ColumnFlowsheet"]["ColumnStageList"][1]["SeparationStage"]
stage["Temperature"] = {"$fail": "stage temperature not converged"}
json.dump(doc, open(sys.argv[2], "w"))
PY
COMPARE_REASONS="stage temperature not converged" convert failing "$work/failing.hsc"

# A column that has not converged: the document records it on the operation
# (ColumnConverged), the server tells it as the column flowsheet's
# CfsConverged. Both tools refuse it alike: the same message and status, and
# nothing written.
python3 - "$work/small.hsc" "$work/not-converged.hsc" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
doc["Flowsheet"]["Operations"][0]["ColumnConverged"] = False
json.dump(doc, open(sys.argv[2], "w"))
PY
convert not-converged "$work/not-converged.hsc"
out=$work/out-not-converged
grep -qx "Column is not converged." "$out/linux/stderr" ||
  fail "not converged: the Linux tool does not refuse the column: $(cat "$out/linux/stderr")"
[ ! -e "$out/windows/column.trn" ] || fail "not converged: a column data file was written through COM"

# Generated columns, and failures injected into the small one.
"$gencase" --stages 4 --components 2 --feeds 2 --products 3 --pump-arounds 0 \
  -o "$work/gen-small.hsc"
"$gencase" --stages 9 --components 5 --feeds 2 --products 3 --pump-arounds 2 \
  --title "Kolonne Ä" -o "$work/gen-pump-arounds.hsc"
convert gen-small "$work/gen-small.hsc"
convert gen-pump-arounds "$work/gen-pump-arounds.hsc"
# inject NAME POINTER REASON: gen-small with the member at POINTER failing.
inject() {
  python3 - "$work/gen-small.hsc" "$work/$1.hsc" "$2" "$3" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
*parents, last = sys.argv[3].split("/")[1:]
node = doc
for key in parents:
    node = node[int(key)] if isinstance(node, list) else node[key]
node[int(last) if isinstance(node, list) else last] = {"$fail": sys.argv[4]}
json.dump(doc, open(sys.argv[2], "w"))
PY
  COMPARE_REASONS=$3 convert "$1" "$work/$1.hsc"
}
inject fail-feed-pressure /Flowsheet/Streams/2/StreamPressure "feed pressure not available"
inject fail-product-list /Flowsheet/Operations/0/ColumnProductList "product list locked"
inject fail-title /CaseTitle "title unreadable"

# Non-ASCII letters in the case's and the output's paths.
mkdir -p "$work/Käse Örtchen"
cp "$work/small.hsc" "$work/Käse Örtchen/Säule é.hsc"
convert non-ascii "$work/Käse Örtchen/Säule é.hsc"

# --probe: per entry and candidate, whether the server knows it, on which
# kind of object, and what one read of it returns.
printf '{"format": "fenwold-members/1", "members": {"StageLiquid": {"path": "NoSuchMember"}}}' \
  >"$work/probe-members.json"
# probe NAME CASE [tool options]: the Windows tool's --probe of CASE into
# $work/NAME.txt; fails the check when it exits otherwise than with 0.
probe() {
  local name=$1 case_file=$2
  shift 2
  wine "$windows_tool" "$(windows_path "$case_file")" --simulator com --probe "$@" >"$work/$name.txt" 2>&1 ||
    fail "$name: exit status $?: $(cat "$work/$name.txt")"
  server_gone "$name"
}
probe probe "$source_dir/examples/debutanizer.hsc" \
  --member-map "$(windows_path "$work/probe-members.json")"
grep -qP '^StageLiquid\tNoSuchMember\tseparation stage\tnot known\t-\r?$' "$work/probe.txt" ||
  fail "--probe: a member the server lacks is not reported as not known: $(cat "$work/probe.txt")"
grep -qP '^StreamTemperature\tTemperature\tstream\tknown\tvariable, known\r?$' "$work/probe.txt" ||
  fail "--probe: the stream's Temperature is not reported: $(cat "$work/probe.txt")"
grep -qP '^ColumnStageList\tColumnStages\tcolumn flowsheet\tknown\tcollection of 24\r?$' \
  "$work/probe.txt" ||
  fail "--probe: ColumnStages is not reported on the column flowsheet: $(cat "$work/probe.txt")"
# --write-map: the member file of the candidates that answered converts alike.
probe probe-write-map "$source_dir/examples/debutanizer.hsc" \
  --member-map "$(windows_path "$work/standin-members.json")" \
  --write-map "$(windows_path "$work/written-members.json")"
MEMBERS=$work/written-members.json convert written-members "$source_dir/examples/debutanizer.hsc"

# Another version of the simulator, as the stand-in's second profile serves
# it. (a) Its column flowsheet has no MaterialStreams but has Streams, whose
# items have a FluidPackage: FluidCarrierList is answered by its second
# candidate, and the entry needs no correction. (b) Its separation stages
# name the molar liquid flow LiquidMolarFlow, which no candidate of
# StageLiquidFlow holds: the conversion fails naming the entry and its
# candidate (MolarLiquidFlow), and a member file naming the new member makes
# it convert as the Linux tool does.
export FENWOLD_STANDIN_PROFILE=other-version
out=$work/out-other-version-uncorrected
mkdir -p "$out"
WINEDEBUG=-all wine "$windows_tool" "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com \
  -o "$(windows_path "$out/column.trn")" \
  --member-map "$(windows_path "$work/standin-members.json")" >"$out/stdout" 2>"$out/stderr"
status=$?
server_gone other-version-uncorrected
[ "$status" != 0 ] || fail "other version: converted with LiquidMolarFlow unknown to the table"
{ grep -q 'StageLiquidFlow' "$out/stderr" && grep -q 'MolarLiquidFlow' "$out/stderr"; } ||
  fail "other version: the failure names not StageLiquidFlow and its candidate: $(cat "$out/stderr")"
! grep -q 'FluidCarrierList' "$out/stderr" ||
  fail "other version: FluidCarrierList is not answered by its candidates: $(cat "$out/stderr")"
# Its probe lists StageLiquidFlow as not settled, and writes Streams for
# FluidCarrierList.
probe probe-other-version "$work/gen-pump-arounds.hsc" \
  --member-map "$(windows_path "$work/standin-members.json")" \
  --write-map "$(windows_path "$work/other-version-written.json")"
grep -qP '^StageLiquidFlow: .*MolarLiquidFlow' "$work/probe-other-version.txt" ||
  fail "other version: the probe does not list StageLiquidFlow as not settled:
$(cat "$work/probe-other-version.txt")"
# Under it, the separation stage's members from the server's type
# information, the renamed one first; no member of the current version's
# name, which this version does not have.
members_line=$(grep -A1 -P '^StageLiquidFlow: ' "$work/probe-other-version.txt" | tail -n 1 | tr -d '\r')
[[ $members_line == "  members of the separation stage, nearest first: LiquidMolarFlow, "* ]] ||
  fail "other version: the probe does not list LiquidMolarFlow first among the stage's members: $members_line"
[[ $members_line == *", MolarVapourFlow"* && $members_line != *"MolarLiquidFlow"* ]] ||
  fail "other version: the stage's members are not those of its type: $members_line"
python3 -c 'import json, sys; m = json.load(open(sys.argv[1]))["members"]
sys.exit(m["FluidCarrierList"]["path"] != "Streams" or "StageLiquidFlow" in m)' \
  "$work/other-version-written.json" ||
  fail "other version: the probe's member file does not take Streams for FluidCarrierList, or settles StageLiquidFlow: $(cat "$work/other-version-written.json")"
printf '{"format": "fenwold-members/1", "applicationClass": "Fenwold.StandIn.Application",
 "members": {"StageLiquidFlow": {"path": "LiquidMolarFlow"}}}' >"$work/other-version-members.json"
MEMBERS=$work/other-version-members.json convert other-version "$work/gen-pump-arounds.hsc"
unset FENWOLD_STANDIN_PROFILE

# Interrupted: Ctrl+C (SIGINT, which Wine hands on as a console control
# event) while a large column converts. The conversion ends with nothing
# written and the interrupted status, and the server the tool started is
# told to Quit and gone. Its Quit takes longer than the tool gives a call it
# gave up (the stand-in's slow-quit): the interrupt that stopped the
# conversion must not stop the clean-up too.
"$gencase" --stages 200 --components 10 --feeds 2 --products 3 --pump-arounds 2 \
  -o "$work/gen-large.hsc"
out=$work/out-interrupted
mkdir -p "$out"
FENWOLD_STANDIN_FAULT=slow-quit:12 FENWOLD_STANDIN_LOG=$(windows_path "$out/server.log") \
  WINEDEBUG=-all wine "$windows_tool" "$(windows_path "$work/gen-large.hsc")" --simulator com \
  -o "$(windows_path "$out/column.trn")" \
  --member-map "$(windows_path "$work/standin-members.json")" >"$out/stdout" 2>"$out/stderr" &
tool_pid=$!
# Under way once the server answers the first member call (a Ctrl+C while
# it opens stops the open, and with no case there is nothing to tell to
# Quit): reading 200 stages then takes a minute or more.
for _ in $(seq 120); do grep -qx answering "$out/server.log" 2>/dev/null && break; sleep 0.5; done
kill -INT "$tool_pid"
wait "$tool_pid"
status=$?
[ "$status" = 130 ] || fail "interrupted: exit status $status, not 130: $(cat "$out/stderr")"
grep -q "The conversion was stopped. Nothing was written." "$out/stderr" ||
  fail "interrupted: the tool did not say it stopped: $(cat "$out/stderr")"
[ ! -e "$out/column.trn" ] || fail "interrupted: a column data file was written"
grep -qx quit "$out/server.log" 2>/dev/null ||
  fail "interrupted: the server the tool started was not told to Quit"
! grep -qE "could not be (ended|stopped)" "$out/stderr" ||
  fail "interrupted: the clean-up was cut short: $(cat "$out/stderr")"
server_gone interrupted

# Interrupted during a call the server never answers (hang:150, logged
# "hung" as it hangs): the call cannot be stopped under Wine, and the tool
# still ends soon, as interrupted, and ends the server it started.
# (timeout --foreground hands the one SIGINT on to the tool alone: without
# it, timeout also signals its process group, the tool a second time, and a
# second Ctrl+C ends the tool at once, as the system's default.)
out=$work/out-interrupted-hung
mkdir -p "$out"
FENWOLD_STANDIN_FAULT=hang:150 FENWOLD_STANDIN_LOG=$(windows_path "$out/server.log") \
  WINEDEBUG=-all timeout --foreground 120 wine "$windows_tool" \
  "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com -o "$(windows_path "$out/column.trn")" \
  --member-map "$(windows_path "$work/standin-members.json")" >"$out/stdout" 2>"$out/stderr" &
tool_pid=$!
for _ in $(seq 120); do grep -qx hung "$out/server.log" 2>/dev/null && break; sleep 0.5; done
interrupted_at=$SECONDS
kill -INT "$tool_pid"
wait "$tool_pid"
status=$?
[ "$status" = 130 ] || fail "interrupted while hung: exit status $status, not 130: $(cat "$out/stderr")"
grep -q "The conversion was stopped. Nothing was written." "$out/stderr" ||
  fail "interrupted while hung: the tool did not say it stopped: $(cat "$out/stderr")"
[ $((SECONDS - interrupted_at)) -lt 30 ] ||
  fail "interrupted while hung: the tool took $((SECONDS - interrupted_at)) s to end"
grep -qF "$ended" "$out/stderr" ||
  fail "interrupted while hung: the tool did not say it ended the server: $(cat "$out/stderr")"
[ ! -e "$out/column.trn" ] || fail "interrupted while hung: a column data file was written"
server_gone interrupted-hung

# Interrupted while the server turns calls away as busy (busy:150:10,
# logged "busy" as it begins): the user's stop is no sign that the server
# does not answer. The tool ends as interrupted, and tells the server it
# started to Quit once it answers again, within the wait limit; it neither
# ends the server nor says it did.
out=$work/out-interrupted-busy
mkdir -p "$out"
FENWOLD_STANDIN_FAULT=busy:150:10 FENWOLD_STANDIN_LOG=$(windows_path "$out/server.log") \
  WINEDEBUG=-all timeout --foreground 120 wine "$windows_tool" \
  "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com -o "$(windows_path "$out/column.trn")" \
  --member-map "$(windows_path "$work/standin-members.json")" >"$out/stdout" 2>"$out/stderr" &
tool_pid=$!
for _ in $(seq 120); do grep -qx busy "$out/server.log" 2>/dev/null && break; sleep 0.5; done
kill -INT "$tool_pid"
wait "$tool_pid"
status=$?
[ "$status" = 130 ] || fail "interrupted while busy: exit status $status, not 130: $(cat "$out/stderr")"
grep -q "The conversion was stopped. Nothing was written." "$out/stderr" ||
  fail "interrupted while busy: the tool did not say it stopped: $(cat "$out/stderr")"
grep -qx quit "$out/server.log" 2>/dev/null ||
  fail "interrupted while busy: the server the tool started was not told to Quit: $(cat "$out/server.log")"
! grep -qF "$ended" "$out/stderr" ||
  fail "interrupted while busy: the tool says the server did not answer: $(cat "$out/stderr")"
! grep -qE "could not be (ended|stopped)" "$out/stderr" ||
  fail "interrupted while busy: the clean-up was cut short: $(cat "$out/stderr")"
[ ! -e "$out/column.trn" ] || fail "interrupted while busy: a column data file was written"
server_gone interrupted-busy

# The simulator failing during a conversion (the stand-in's
# FENWOLD_STANDIN_FAULT, after 150 of the few hundred member calls a
# conversion of gen-pump-arounds makes).
# fault NAME FAULT STATUS MESSAGE [tool options]: converts gen-pump-arounds
# with FAULT; the tool must end with STATUS and say MESSAGE, within 60 s.
# Sets $out to the run's folder.
fault() {
  local name=$1 mode=$2 want_status=$3 message=$4
  shift 4
  out=$work/out-$name
  mkdir -p "$out"
  local began=$SECONDS
  FENWOLD_STANDIN_FAULT=$mode WINEDEBUG=-all timeout 120 wine "$windows_tool" \
    "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com \
    -o "$(windows_path "$out/column.trn")" \
    --member-map "$(windows_path "$work/standin-members.json")" "$@" >"$out/stdout" 2>"$out/stderr"
  local status=$?
  [ "$status" = "$want_status" ] ||
    fail "$name: exit status $status, not $want_status: $(cat "$out/stderr")"
  grep -qF "$message" "$out/stderr" || fail "$name: the tool did not say \"$message\": $(cat "$out/stderr")"
  [ $((SECONDS - began)) -lt 60 ] || fail "$name: the tool took $((SECONDS - began)) s"
}
# Busy for a few seconds: the calls turned away are made again, and the
# conversion is the one without the fault.
fault busy-for-a-while busy:150:3 0 "File saved."
cmp -s "$work/out-gen-pump-arounds/linux/column.trn" "$out/column.trn" ||
  fail "busy for a while: the file differs from the one converted without the fault"
server_gone busy-for-a-while
# Busy beyond the limit: nothing written, the simulator left alone.
fault busy busy:150:0 1 "$no_answer" --timeout 3
grep -qF "the simulator was busy and turned the call away for too long (0x80010001)" \
  "$out/stderr" || fail "busy: the reason is not said in words: $(cat "$out/stderr")"
[ ! -e "$out/column.trn" ] || fail "busy: a column data file was written"
grep -qF "$ended" "$out/stderr" || fail "busy: the tool did not say it ended the server: $(cat "$out/stderr")"
server_gone busy
# The server ends in the middle of the conversion: it stops there, with one
# message and nothing written (no failure of each later call).
fault died die:150 1 "The simulator stopped answering during the conversion. Nothing was written."
grep -qF "the simulator stopped answering (0x" "$out/stderr" ||
  fail "died: the reason is not said in words: $(cat "$out/stderr")"
! grep -q "could not be read" "$out/stderr" ||
  fail "died: calls were made after the server had gone: $(cat "$out/stderr")"
[ ! -e "$out/column.trn" ] || fail "died: a column data file was written"
! grep -qF "$ended" "$out/stderr" || fail "died: the tool says it ended a server that had ended"
server_gone died
# A call never answered: the tool ends after the limit (and the time Wine,
# which cannot stop a call, is given) with nothing written, and ends the
# server it started, which can be asked nothing.
fault hung hang:150 1 "$no_answer" --timeout 3
[ ! -e "$out/column.trn" ] || fail "hung: a column data file was written"
grep -qF "$ended" "$out/stderr" || fail "hung: the tool did not say it ended the server: $(cat "$out/stderr")"
server_gone hung
# The same while the server loads the case (a dialog in the simulator): the
# open is bounded by the wait limit as any call.
fault hung-open hang-open 1 "$no_answer" --timeout 3
[ ! -e "$out/column.trn" ] || fail "hung while opening: a column data file was written"
grep -qF "$ended" "$out/stderr" ||
  fail "hung while opening: the tool did not say it ended the server: $(cat "$out/stderr")"
server_gone hung-open

# Recorded under a failing server: the recording of a run the server ended
# (it died, or stayed busy beyond the limit) marks the session's end, and
# converts, on Linux and with the Windows tool's built-in simulator, to the
# same end: status 1, the same message and reason, nothing written. A run
# whose call never returned (the tool ends itself, as the call cannot be
# stopped) writes no recording and says so, with the status of a recording
# not written.
# replays NAME: converts $out/recorded.json with both built-in simulators.
replays() {
  local name=$1
  [ -s "$out/recorded.json" ] || { fail "$name: no recording was written: $(cat "$out/stderr")"; return; }
  "$linux_tool" "$out/recorded.json" -o "$out/linux-replay.trn" >/dev/null 2>"$out/linux-replay.err"
  local linux_status=$?
  WINEDEBUG=-all wine "$windows_tool" "$(windows_path "$out/recorded.json")" \
    -o "$(windows_path "$out/windows-replay.trn")" >/dev/null 2>"$out/windows-replay.err"
  local windows_status=$?
  [ "$linux_status/$windows_status" = 1/1 ] ||
    fail "$name: the recording replays with status $linux_status (Linux), $windows_status (Windows), not 1: $(cat "$out/linux-replay.err")"
  # The run's messages begin with the conversion's message and its reason;
  # the replay says those and nothing else.
  local lines
  lines=$(wc -l <"$out/linux-replay.err")
  if [ "$lines" -lt 2 ] ||
    ! diff <(tr -d '\r' <"$out/stderr" | head -n "$lines") "$out/linux-replay.err" >/dev/null; then
    fail "$name: the replay says otherwise than the run: $(cat "$out/linux-replay.err") against $(cat "$out/stderr")"
  fi
  diff <(tr -d '\r' <"$out/windows-replay.err") "$out/linux-replay.err" >/dev/null ||
    fail "$name: the Windows replay says otherwise: $(cat "$out/windows-replay.err")"
  if [ -e "$out/linux-replay.trn" ] || [ -e "$out/windows-replay.trn" ]; then
    fail "$name: the replay wrote a column data file"
  fi
}
fault died-recorded die:150 1 "The simulator stopped answering during the conversion. Nothing was written." \
  --record "$(windows_path "$work/out-died-recorded/recorded.json")"
server_gone died-recorded
replays died-recorded
fault busy-recorded busy:150:0 1 "$no_answer" --timeout 3 \
  --record "$(windows_path "$work/out-busy-recorded/recorded.json")"
server_gone busy-recorded
replays busy-recorded
fault hung-recorded hang:150 4 "No recording was written: the tool ended before the conversion did." \
  --timeout 3 --record "$(windows_path "$work/out-hung-recorded/recorded.json")"
grep -qF "$no_answer" "$out/stderr" || fail "hung, recorded: the tool did not say why it ended: $(cat "$out/stderr")"
[ ! -e "$out/recorded.json" ] || fail "hung, recorded: a recording was written"
server_gone hung-recorded

# The probe of a server that dies, or stays busy beyond the limit, ends as a
# conversion does (status 1, its message), and writes no member file: none
# is created, and one that was there is left as it was.
# probe_fault NAME FAULT MESSAGE [tool options]
probe_fault() {
  local name=$1 mode=$2 message=$3
  shift 3
  out=$work/out-$name
  mkdir -p "$out"
  printf '{"format": "fenwold-members/1", "members": {}}' >"$out/kept.json"
  cp "$out/kept.json" "$out/kept-before.json"
  local map
  for map in new.json kept.json; do
    FENWOLD_STANDIN_FAULT=$mode WINEDEBUG=-all timeout 120 wine "$windows_tool" \
      "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com --probe \
      --member-map "$(windows_path "$work/standin-members.json")" \
      --write-map "$(windows_path "$out/$map")" "$@" >"$out/stdout" 2>"$out/stderr"
    local status=$?
    [ "$status" = 1 ] || fail "$name ($map): exit status $status, not 1: $(cat "$out/stderr")"
    grep -qF "$message" "$out/stderr" || fail "$name ($map): the tool did not say \"$message\": $(cat "$out/stderr")"
    ! grep -q "Member file written" "$out/stderr" || fail "$name ($map): a member file was written"
    server_gone "$name"
  done
  [ ! -e "$out/new.json" ] || fail "$name: a member file was created"
  cmp -s "$out/kept.json" "$out/kept-before.json" || fail "$name: the member file there was replaced"
}
probe_fault probe-died die:20 "The simulator stopped answering during the conversion. Nothing was written."
probe_fault probe-busy busy:20:0 "$no_answer" --timeout 3

# Busy from the first member call on, beyond the limit: the call of a new
# object's type is the first turned away, and it ends the session as any
# unanswered call, within one wait (not one for the type and another for
# the name); the tool says once what it did, and nothing contradicts it.
fault busy-first-call busy:0:0 1 "$no_answer" --timeout 5
grep -qF "the simulator was busy and turned the call away for too long (0x80010001)" \
  "$out/stderr" || fail "busy at the first call: the reason is not said in words: $(cat "$out/stderr")"
[ "$(grep -cF "$ended" "$out/stderr")" = 1 ] ||
  fail "busy at the first call: the tool does not say once that it ended the server: $(cat "$out/stderr")"
! grep -qF "could not be ended" "$out/stderr" ||
  fail "busy at the first call: the messages contradict each other: $(cat "$out/stderr")"
server_gone busy-first-call

# Faults at the ending calls of a conversion that read everything: the
# fault-free conversion's server logged how many member calls it answered,
# the last three being the case's Application, its Visible and its Quit.
calls=$(tr -d '\r' <"$work/out-gen-pump-arounds/windows/server.log" | sed -n 's/^answered //p')
if [ -z "$calls" ]; then
  fail "the fault-free conversion's server did not log how many calls it answered"
else
  # Dying as it is told to Quit: the server is gone, as asked; the file
  # stands, and nothing says the session could not be ended.
  fault died-at-quit "die:$((calls - 1))" 0 "File saved."
  ! grep -qE "could not be ended|$ended" "$out/stderr" ||
    fail "died at Quit: the tool says the server did not end: $(cat "$out/stderr")"
  server_gone died-at-quit
  # Busy from the case's Application on: the server the tool started is
  # ended for it, and that alone is said.
  fault busy-at-application "busy:$((calls - 3)):0" 0 "File saved." --timeout 3
  [ "$(grep -cF "$ended" "$out/stderr")" = 1 ] ||
    fail "busy at Application: the tool does not say once that it ended the server: $(cat "$out/stderr")"
  ! grep -qF "could not be ended" "$out/stderr" ||
    fail "busy at Application: the messages contradict each other: $(cat "$out/stderr")"
  server_gone busy-at-application
fi

# Two conversions started together, each with a server that hangs: each
# ends the server it started, and only that one (the runs take turns to
# start theirs, so each tells its own new process), and none is left
# running.
for run in 1 2; do
  mkdir -p "$work/out-together-$run"
  FENWOLD_STANDIN_FAULT=hang:5 WINEDEBUG=-all timeout 120 wine "$windows_tool" \
    "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com \
    -o "$(windows_path "$work/out-together-$run/column.trn")" --timeout 5 \
    --member-map "$(windows_path "$work/standin-members.json")" \
    >"$work/out-together-$run/stdout" 2>"$work/out-together-$run/stderr" &
  eval "together_$run=\$!"
done
for run in 1 2; do
  eval "wait \$together_$run"
  status=$?
  out=$work/out-together-$run
  [ "$status" = 1 ] || fail "together ($run): exit status $status, not 1: $(cat "$out/stderr")"
  grep -qF "$ended" "$out/stderr" ||
    fail "together ($run): the tool did not end the server it started: $(cat "$out/stderr")"
  ! grep -qF "Task Manager" "$out/stderr" ||
    fail "together ($run): the tool left its server running: $(cat "$out/stderr")"
done
server_gone together

# A case document (a recording above all) converts on Windows with the
# built-in simulator, as on Linux: no server is started, and the file is the
# Linux tool's byte for byte.
out=$work/out-recording-builtin
mkdir -p "$out"
"$linux_tool" "$source_dir/examples/gas-plant.hsc" -c T-100 -o "$out/linux.trn" >/dev/null 2>&1
WINEDEBUG=-all wine "$windows_tool" "$(windows_path "$source_dir/examples/gas-plant.hsc")" -c T-100 \
  -o "$(windows_path "$out/windows.trn")" >"$out/stdout" 2>"$out/stderr" ||
  fail "recording with the built-in simulator: exit status $?: $(cat "$out/stderr")"
cmp -s "$out/linux.trn" "$out/windows.trn" ||
  fail "recording with the built-in simulator: the file differs from the Linux tool's"
standin_running && fail "recording with the built-in simulator: a server was started"

# A case that is not there, sent to the simulator: said to be missing, as the
# built-in simulator says it, and no server is started to be asked.
out=$work/out-missing-case
mkdir -p "$out"
WINEDEBUG=-all wine "$windows_tool" "$(windows_path "$work/no-such-case.hsc")" --simulator com \
  -o "$(windows_path "$out/column.trn")" \
  --member-map "$(windows_path "$work/standin-members.json")" >"$out/stdout" 2>"$out/stderr"
status=$?
[ "$status" = 1 ] || fail "missing case: exit status $status, not 1: $(cat "$out/stderr")"
grep -qF 'There is no file "Z:' "$out/stderr" ||
  fail "missing case: the tool does not say the file is not there: $(cat "$out/stderr")"
standin_running && fail "missing case: a server was started"

# A server the user started (its log: the cases it opened and closed). The
# tool opens the case in it, converts alike, closes the case again and
# leaves the server running.
start_users_server "$work/standin.log"
# logged WHAT: how many cases the server has logged as WHAT (opened, closed).
logged() { grep -c "^$1 " "$standin_log" 2>/dev/null; }
COMPARE_CALLS=no convert already-running "$work/small.hsc"
kill -0 "$standin_pid" 2>/dev/null || fail "the server the user started was quit by the tool"
grep -qx quit "$standin_log" && fail "the server the user started was told to Quit"
[ "$(logged opened)/$(logged closed)" = 1/1 ] ||
  fail "the case the tool opened in the user's server is not closed again: $(cat "$standin_log")"

# The user has the case open in that server (a script opened it, and the
# server keeps it open): the tool reads it as it stands there, says so once,
# leaves it open and the server running.
cat >"$work/open_case.vbs" <<'VBS'
' Opens the case CASE as a user's script does, and leaves it open.
Dim simulationCase
Set simulationCase = GetObject(WScript.Arguments(0))
WScript.Echo simulationCase.Title.Value
VBS
open_case() {
  WINEDEBUG=-all wine cscript //nologo "$(windows_path "$work/open_case.vbs")" \
    "$(windows_path "$work/small.hsc")" 2>&1 | tr -d '\r'
}
[ "$(open_case)" = "Small column" ] || fail "a script could not open the case in the user's server"
[ "$(logged opened)" = 2 ] || fail "the script's case is not opened by the user's server: $(cat "$standin_log")"
COMPARE_CALLS=no COMPARE_REASONS="was already open in the simulator" \
  convert already-open "$work/small.hsc"
kill -0 "$standin_pid" 2>/dev/null || fail "the server with the user's case open was quit by the tool"
grep -qx quit "$standin_log" && fail "the server with the user's case open was told to Quit"
[ "$(grep -c 'was already open in the simulator' "$work/out-already-open/windows/stderr")" = 1 ] ||
  fail "the tool does not say once that the case was already open: $(cat "$work/out-already-open/windows/stderr")"
[ "$(logged opened)/$(logged closed)" = 2/1 ] ||
  fail "the tool opened the user's open case anew, or closed it: $(cat "$standin_log")"
# Still open: binding its path again gets the open case, opened nowhere anew.
open_case >/dev/null
[ "$(logged opened)/$(logged closed)" = 2/1 ] ||
  fail "the user's case is no longer open after the conversion: $(cat "$standin_log")"

# The same server where the member table names an application class that
# it does not register (the default table's, HYSYS.Application), as for a
# user who runs another version of the simulator: no lookup finds the user's
# application. The open starts no server process and the application shows,
# so nothing proves that the tool started it: the case it opened there is
# closed again, the server is left running and not told to Quit, and the tool
# says so once.
printf '{"format": "fenwold-members/1"}' >"$work/default-members.json"
cp "$work/small.hsc" "$work/small-other.hsc"
left_running="The simulator was left running: Fenwold could not tell that it had started it."
MEMBERS=$work/default-members.json COMPARE_CALLS=no COMPARE_REASONS=$left_running \
  convert default-table "$work/small-other.hsc"
kill -0 "$standin_pid" 2>/dev/null ||
  fail "default table: the server the user started was quit by the tool"
grep -qx quit "$standin_log" && fail "default table: the server the user started was told to Quit"
[ "$(logged opened)/$(logged closed)" = 3/2 ] ||
  fail "default table: the case the tool opened in the user's server is not closed again: $(cat "$standin_log")"
[ "$(grep -cxF "$left_running" <(tr -d '\r' <"$work/out-default-table/windows/stderr"))" = 1 ] ||
  fail "default table: the tool does not say once that it left the simulator running: $(cat "$work/out-default-table/windows/stderr")"

end_users_server
server_gone "the server the user started, ended by hand"

# Interrupted while the user's server turns calls away as busy: the case
# the tool opened there is closed again once the server answers, and the
# server is left running, not told to Quit.
start_users_server "$work/standin-busy.log" busy:150:10
out=$work/out-users-busy-interrupted
mkdir -p "$out"
WINEDEBUG=-all timeout --foreground 120 wine "$windows_tool" \
  "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com -o "$(windows_path "$out/column.trn")" \
  --member-map "$(windows_path "$work/standin-members.json")" >"$out/stdout" 2>"$out/stderr" &
tool_pid=$!
for _ in $(seq 120); do grep -qx busy "$standin_log" 2>/dev/null && break; sleep 0.5; done
kill -INT "$tool_pid"
wait "$tool_pid"
status=$?
[ "$status" = 130 ] ||
  fail "interrupted in the user's busy server: exit status $status, not 130: $(cat "$out/stderr")"
[ "$(grep -c "^opened " "$standin_log")/$(grep -c "^closed " "$standin_log")" = 1/1 ] ||
  fail "interrupted in the user's busy server: the case the tool opened is not closed again: $(cat "$standin_log")"
grep -qx quit "$standin_log" && fail "interrupted in the user's busy server: it was told to Quit"
kill -0 "$standin_pid" 2>/dev/null || fail "interrupted in the user's busy server: it was ended"
! grep -qE "could not be (ended|stopped)|$ended" "$out/stderr" ||
  fail "interrupted in the user's busy server: $(cat "$out/stderr")"
end_users_server
server_gone "the user's busy server, ended by hand"

# Two runs on one case in the user's server: the first opens it and is held
# up (the server turns calls away as busy for a while after 150 calls, and
# logs "busy"); the second, started then, finds the case open and reads it as
# it stands. Neither closes it under the other: both convert the case whole,
# and the first leaves it open for the second and says so, or closes it
# only once the second is done.
start_users_server "$work/standin-shared.log" busy:150:5
shared_run() {
  mkdir -p "$work/out-shared-$1"
  WINEDEBUG=-all wine "$windows_tool" "$(windows_path "$work/gen-pump-arounds.hsc")" --simulator com \
    -o "$(windows_path "$work/out-shared-$1/column.trn")" \
    --member-map "$(windows_path "$work/standin-members.json")" \
    >"$work/out-shared-$1/stdout" 2>"$work/out-shared-$1/stderr"
}
shared_run first &
first_pid=$!
for _ in $(seq 120); do grep -qx busy "$standin_log" 2>/dev/null && break; sleep 0.5; done
shared_run second
second_status=$?
wait "$first_pid"
first_status=$?
for run in first second; do
  out=$work/out-shared-$run
  status=${run}_status
  [ "${!status}" = 0 ] || fail "shared case ($run): exit status ${!status}: $(cat "$out/stderr")"
  cmp -s "$work/out-gen-pump-arounds/windows/column.trn" "$out/column.trn" ||
    fail "shared case ($run): the file differs from the one converted alone"
done
grep -q "was already open in the simulator" "$work/out-shared-second/stderr" ||
  fail "shared case: the second run does not say the case was open: $(cat "$work/out-shared-second/stderr")"
left_open="was left open in the simulator: another run of Fenwold is reading it."
closed=$(grep -c "^closed " "$standin_log")
if grep -qF "$left_open" "$work/out-shared-first/stderr"; then
  [ "$closed" = 0 ] || fail "shared case: the first run says it left the case open, yet closed it"
else
  [ "$closed" = 1 ] || fail "shared case: the case was closed $closed times: $(cat "$standin_log")"
fi
end_users_server
server_gone "the server two runs shared, ended by hand"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all COM end-to-end checks passed"
