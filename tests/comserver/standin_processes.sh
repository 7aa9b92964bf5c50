# Sourced by the end-to-end tests that run the stand-in server under Wine.
# standin_pids: the stand-in servers of this Wine prefix ($WINEPREFIX), one
# process id a line. Wine shows a Windows program by its Windows path.
standin_pids() {
  local pid
  for pid in $(pgrep -f '^[A-Za-z]:.*fenwold-standin\.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}
