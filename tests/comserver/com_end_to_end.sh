#!/usr/bin/env bash
# The COM backend end to end under Wine: the Windows batch tool converts case
# documents through the stand-in automation server, and must give the same
# column data file byte for byte, the same messages and the same exit status
# as the Linux batch tool through the built-in simulator, and the stand-in's
# call log must show the same member calls in the same order as the built-in
# simulator's for the same conversion (fenwold-mapped-convert of the Linux
# build: the calls under the member table's names).
#
#   com_end_to_end.sh LINUX_TOOL WINDOWS_TOOL STANDIN SOURCE_DIR
#
# The Linux build's fenwold-mapped-convert and fenwold-gencase are taken from
# beside LINUX_TOOL (LINUX_BUILD/cli/fenwold-convert).
# Makes its own Wine prefix (removed at the end), registers the stand-in for
# .hsc files there, and checks:
#   - the bundled examples, a small column, generated columns, failures
#     injected at members and a case in folders with non-ASCII letters
#     convert alike on both;
#   - the server started by the tool is gone when the tool ends, and the
#     tool released nothing of it after it had ended (Wine's COM reports no
#     error);
#   - --probe reports which members of the table the server knows;
#   - a server the user started is left running.
set -uo pipefail
linux_tool=$1 windows_tool=$2 standin=$3 source_dir=$4
linux_build=$(dirname "$linux_tool")/..
mapped_tool=$linux_build/tests/comserver/fenwold-mapped-convert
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

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows_path() { echo "Z:${1//\//\\}"; }
# The stand-in servers of this prefix (Wine shows them by their Windows path).
standin_pids() {
  local pid
  for pid in $(pgrep -f '^[A-Za-z]:.*fenwold-standin\.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}
standin_running() { [ -n "$(standin_pids)" ]; }

# convert NAME CASE [tool options]: runs both tools on CASE and compares;
# with COMPARE_CALLS=yes (the default) also the call logs.
convert() {
  local name=$1 case_file=$2
  shift 2
  local out="$work/out-$name"
  mkdir -p "$out/linux" "$out/windows"
  "$linux_tool" "$case_file" -o "$out/linux/column.trn" "$@" >"$out/linux/stdout" 2>"$out/linux/stderr"
  local linux_status=$?
  local calls=${COMPARE_CALLS:-yes}
  [ "$calls" = yes ] && "$mapped_tool" "$out/linux/calls" "$case_file" -o "$out/mapped.trn" "$@" \
    >/dev/null 2>&1
  # Wine's COM errors (of the tool and of the server it starts) are kept
  # apart from the tool's messages. A release that finds the server gone
  # (0x800706BA) means the tool still held something of it when it ended. The
  # server ends as it takes the tool's last release, so the answer to that
  # one may be cut off (0x800706BE): the release is done, and no fault.
  FENWOLD_STANDIN_TRACE=$(windows_path "$out/windows/calls") WINEDEBUG=-all,err+ole \
    wine "$windows_tool" "$(windows_path "$case_file")" -o "$(windows_path "$out/windows/column.trn")" \
    --member-map "$(windows_path "$work/standin-members.json")" "$@" \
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
  if [ -z "$standin_pid" ]; then
    # The server ends once the tool's last reference is gone; on a busy
    # machine Wine may take a few seconds to let it.
    local waited=0
    while standin_running && [ "$waited" -lt 60 ]; do
      sleep 0.5
      waited=$((waited + 1))
    done
    if standin_running; then
      fail "$name: the server the tool started is still running after 30 s"
      # Ended here, so that the cases after this one are judged on their own.
      kill $(standin_pids) 2>/dev/null
      sleep 1
    fi
  fi
  if [ "$calls" = yes ]; then
    if [ ! -s "$out/linux/calls" ]; then
      fail "$name: the built-in simulator's call log is empty"
    elif ! diff "$out/linux/calls" <(tr -d '\r' <"$out/windows/calls" 2>/dev/null) \
      >"$out/calls.diff"; then
      fail "$name: the stand-in's call log differs from the built-in simulator's:
$(head -n 20 "$out/calls.diff")"
    fi
  fi
}

convert debutanizer "$source_dir/examples/debutanizer.hsc"
convert gas-plant-T-100 "$source_dir/examples/gas-plant.hsc" -c T-100
convert gas-plant-T-101 "$source_dir/examples/gas-plant.hsc" -c T-101

# A member the server fails to answer.
python3 - "$source_dir/tests/data/convert/small_column.hsc" "$work/failing.hsc" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
stage = doc["Flowsheet"]["Operations"][0]["ColumnFlowsheet"]["ColumnStageList"][1]["SeparationStage"]
stage["Temperature"] = {"$fail": "stage temperature not converged"}
json.dump(doc, open(sys.argv[2], "w"))
PY
COMPARE_REASONS="stage temperature not converged" convert failing "$work/failing.hsc"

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
cp "$source_dir/tests/data/convert/small_column.hsc" "$work/Käse Örtchen/Säule é.hsc"
convert non-ascii "$work/Käse Örtchen/Säule é.hsc"

# --probe: the server tells which members it knows on which objects.
printf '{"format": "fenwold-members/1", "members": {"StageLiquid": {"path": "NoSuchMember"}}}' \
  >"$work/probe-members.json"
wine "$windows_tool" "$(windows_path "$source_dir/examples/debutanizer.hsc")" --probe \
  --member-map "$(windows_path "$work/probe-members.json")" >"$work/probe.txt" 2>&1 ||
  fail "--probe: exit status $?: $(cat "$work/probe.txt")"
grep -qP '^StageLiquid\tNoSuchMember\t\tnot found\r?$' "$work/probe.txt" ||
  fail "--probe: a member the server lacks is not reported as not found: $(cat "$work/probe.txt")"
grep -qP '^StreamTemperature\tTemperature\tconfirmed\t.*\bstream\b' "$work/probe.txt" ||
  fail "--probe: the stream's Temperature is not reported: $(cat "$work/probe.txt")"
grep -qP '^ColumnStageList\tColumnStages\tconfirmed\tcolumn flowsheet\r?$' "$work/probe.txt" ||
  fail "--probe: ColumnStages is not reported on the column flowsheet alone: $(cat "$work/probe.txt")"

# A server the user started is left running.
wine "$standin" >/dev/null 2>&1 &
standin_pid=$!
sleep 5
COMPARE_CALLS=no convert already-running "$source_dir/tests/data/convert/small_column.hsc"
kill -0 "$standin_pid" 2>/dev/null || fail "the server the user started was quit by the tool"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all COM end-to-end checks passed"
