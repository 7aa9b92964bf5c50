#!/usr/bin/env bash
# The Debian package as a user gets it, on this machine (as root): it
# installs with apt-get, the installed fenwold-convert converts a bundled
# example as the build's tool does, the installed window program answers
# --version without a display, and the package removes cleanly.
#
#   debian_package_test.sh DEB BUILD_DIR SOURCE_DIR
set -uo pipefail
deb=$(realpath "$1") build=$2 source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export DEBIAN_FRONTEND=noninteractive

apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 ||
  { echo "FAIL: apt-get install: $(tail -5 "$work/install.log")"; exit 1; }
"$build/cli/fenwold-convert" "$source_dir/examples/gas-plant.hsc" -c T-101 -o "$work/built.trn" \
  >/dev/null 2>&1 || fail "the built fenwold-convert failed"
/usr/bin/fenwold-convert "$source_dir/examples/gas-plant.hsc" -c T-101 -o "$work/installed.trn" \
  >/dev/null 2>&1 || fail "the installed fenwold-convert failed"
cmp -s "$work/built.trn" "$work/installed.trn" ||
  fail "the installed fenwold-convert writes another file than the built one"
version=$(QT_QPA_PLATFORM=offscreen /usr/bin/fenwold --version 2>/dev/null)
[ "$version" = "Fenwold $(dpkg-deb -f "$deb" Version)" ] ||
  fail "the installed fenwold --version says \"$version\""
man -w fenwold-convert >/dev/null 2>&1 || [ -f /usr/share/man/man1/fenwold-convert.1.gz ] ||
  fail "no man page of fenwold-convert"

apt-get remove -y -qq fenwold >"$work/remove.log" 2>&1 || fail "apt-get remove: $(tail -5 "$work/remove.log")"
for file in $(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||' | grep -v '/$'); do
  [ ! -e "$file" ] || fail "left after removal: $file"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the Debian package installs, converts alike, answers --version and removes cleanly"
