#!/usr/bin/env bash
# The installation: `cmake --install` of the build into a folder of its own
# puts the batch tools (and, where it is built, the window program with its
# desktop entry and icon) where a package takes them, and the installed
# fenwold-convert converts a bundled example as the built one does.
#
#   install_test.sh BUILD_DIR SOURCE_DIR WITH_WINDOW_PROGRAM(0|1)
set -uo pipefail
build=$1 source_dir=$2 with_app=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 ||
  { echo "FAIL: cmake --install: $(cat "$work/install.log")"; exit 1; }
expected=(bin/fenwold-convert bin/fenwold-check)
[ "$with_app" = 1 ] && expected+=(bin/fenwold share/applications/fenwold.desktop
  share/icons/hicolor/64x64/apps/fenwold.png)
for file in "${expected[@]}"; do
  [ -f "$work/usr/$file" ] || fail "not installed: $file"
done
for program in fenwold-convert fenwold-check; do
  [ -x "$work/usr/bin/$program" ] || fail "$program is not installed as a program"
done
if [ "$with_app" = 1 ]; then
  [ "$(head -c 8 "$work/usr/share/icons/hicolor/64x64/apps/fenwold.png" | od -An -tx1 | tr -d ' \n')" \
    = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
  grep -qx 'Exec=fenwold' "$work/usr/share/applications/fenwold.desktop" ||
    fail "the desktop entry does not start fenwold"
fi

"$build/cli/fenwold-convert" "$source_dir/examples/debutanizer.hsc" -o "$work/built.trn" \
  >/dev/null 2>&1 || fail "the built fenwold-convert failed"
"$work/usr/bin/fenwold-convert" "$source_dir/examples/debutanizer.hsc" -o "$work/installed.trn" \
  >/dev/null 2>&1 || fail "the installed fenwold-convert failed"
cmp -s "$work/built.trn" "$work/installed.trn" ||
  fail "the installed fenwold-convert writes another file than the built one"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the installation holds what a package takes, and converts alike"
