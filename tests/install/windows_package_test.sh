#!/usr/bin/env bash
# The Windows installer and zip under Wine, as a user without administrator
# rights meets them: the installer installs silently into the user's
# programs folder with a Start menu shortcut; the installed fenwold-convert
# prints the version and converts a bundled example with the built-in
# simulator and a saved case through the stand-in automation server, both
# byte for byte as the Linux batch tool does; a newer build installs over it
# and replaces it, and the older one is then refused; uninstalling leaves
# nothing of the installation (the user's settings stay). The zip holds the
# same files.
#
#   windows_package_test.sh MSI ZIP STANDIN LINUX_TOOL SOURCE_DIR
#
# Makes its own Wine prefix, removed at the end; the newer build is made here
# with wixl from the zip's files.
set -uo pipefail
msi=$(realpath "$1") zip=$(realpath "$2") standin=$(realpath "$3") linux_tool=$(realpath "$4")
source_dir=$(realpath "$5")
name=$(basename "$msi" .msi)
version=${name#fenwold-}
version=${version%-x64}

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows_path() { echo "Z:${1//\//\\}"; }
unix_folder() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
# msiexec ARGUMENTS...: Windows Installer, silent, with its log in the work folder.
msiexec() { wine msiexec "$@" /qn /l*v "$(windows_path "$work/msiexec.log")" >/dev/null 2>&1; }
# installed_products: the versions of Fenwold that Windows Installer lists as
# installed (in the list of programs, which Wine keeps in HKLM).
installed_products() {
  local root
  for root in HKCU HKLM; do
    wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null
  done | tr -d '\r' | awk '/^HKEY/ {fenwold = 0} /DisplayName +REG_SZ +Fenwold$/ {fenwold = 1}
      fenwold && /DisplayVersion/ {print $NF}'
}
# per_user_products: how many products named Fenwold are installed for this
# user alone.
per_user_products() {
  wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s 2>/dev/null | tr -d '\r' |
    grep -cE '^ +ProductName +REG_SZ +Fenwold$'
}
files=(fenwold.exe fenwold-convert.exe fenwold-check.exe licence.txt readme.txt)

wineboot -i >/dev/null 2>&1
wineserver -w
programs=$(unix_folder '%LOCALAPPDATA%')/Programs/Fenwold
shortcut=$(unix_folder '%APPDATA%')"/Microsoft/Windows/Start Menu/Programs/Fenwold.lnk"
# A setting the window program wrote earlier: it must outlive the program.
wine reg add 'HKCU\Software\Fenwold\Settings' /v MainLeft /t REG_SZ /d 1000 /f >/dev/null 2>&1

# The zip: one folder named as the package, holding the programs and texts.
mkdir -p "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip") || fail "the zip cannot be unpacked"
for file in "${files[@]}"; do
  [ -f "$work/unzipped/$name/$file" ] || fail "the zip holds no $name/$file"
done
grep -q $'\r$' "$work/unzipped/$name/readme.txt" || fail "readme.txt has no Windows line ends"

# Installed silently, for this user, with no administrator rights asked.
msiexec /i "$(windows_path "$msi")" || fail "installing $msi failed: $(tail -5 "$work/msiexec.log")"
for file in "${files[@]}"; do
  if [ ! -f "$programs/$file" ]; then
    fail "not installed: $file"
  elif ! cmp -s "$programs/$file" "$work/unzipped/$name/$file"; then
    fail "the installed $file differs from the zip's"
  fi
done
[ -f "$shortcut" ] || fail "no Start menu shortcut"
[ "$(installed_products)" = "$version" ] || fail "installed as '$(installed_products)', not $version"
[ "$(per_user_products)" = 1 ] || fail "not installed for this user alone"

# The installed batch tool: its version, and conversions as on Linux.
tool="$programs/fenwold-convert.exe"
shown=$(wine "$tool" --version 2>/dev/null | tr -d '\r')
[ "$shown" = "fenwold-convert $version" ] || fail "fenwold-convert.exe --version says '$shown'"
mkdir -p "$work/out" "$work/cases"
"$linux_tool" "$source_dir/examples/debutanizer.hsc" -o "$work/out/linux.trn" >/dev/null 2>&1
wine "$tool" "$(windows_path "$source_dir/examples/debutanizer.hsc")" \
  -o "$(windows_path "$work/out/builtin.trn")" >"$work/builtin.log" 2>&1 ||
  fail "converting a case document: $(tr -d '\r' <"$work/builtin.log")"
cmp -s "$work/out/builtin.trn" "$work/out/linux.trn" ||
  fail "the case document's file differs from the Linux batch tool's"
# A saved case through the stand-in server, named in a member table beside
# the case.
wine "$standin" /RegServer >/dev/null 2>&1 || fail "the stand-in server could not be registered"
{ printf 'SimulationCase10\r\n'; cat "$source_dir/examples/debutanizer.hsc"; } >"$work/cases/debutanizer.hsc"
printf '{"format": "fenwold-members/1", "applicationClass": "Fenwold.StandIn.Application"}' \
  >"$work/cases/members.json"
wine "$tool" "$(windows_path "$work/cases/debutanizer.hsc")" -o "$(windows_path "$work/out/com.trn")" \
  --member-map "$(windows_path "$work/cases/members.json")" >"$work/com.log" 2>&1 ||
  fail "converting through the stand-in: $(tr -d '\r' <"$work/com.log")"
cmp -s "$work/out/com.trn" "$work/out/linux.trn" ||
  fail "the saved case's file differs from the Linux batch tool's"

# A newer build over it: the same files as a later version. It replaces the
# older one (one product installed); the older one is then refused.
IFS=. read -r major minor _ <<<"$version"
newer=$major.$minor.1
# (wixl takes the files' paths relative to the working folder only.)
(cd "$work" && wixl --arch x64 -D SourceDir="unzipped/$name" -D Version="$newer" \
  -D IconFile="$(realpath --relative-to="$work" "$source_dir/app/win32/fenwold.ico")" \
  -o newer.msi "$source_dir/packaging/windows/fenwold.wxs") || fail "wixl could not make the newer build"
msiexec /i "$(windows_path "$work/newer.msi")" || fail "installing the newer build failed: $(tail -5 "$work/msiexec.log")"
[ "$(installed_products)" = "$newer" ] ||
  fail "after the newer build, installed: '$(installed_products)', not $newer alone"
[ -f "$programs/fenwold-convert.exe" ] && [ -f "$shortcut" ] ||
  fail "the newer build left no program or no shortcut"
if msiexec /i "$(windows_path "$msi")"; then
  fail "the older installer was taken over the newer build"
fi
[ "$(installed_products)" = "$newer" ] || fail "after the refused older one, installed: '$(installed_products)'"

# Uninstalled: no file, folder, shortcut or record of it is left; the
# user's settings stay.
msiexec /x "$(windows_path "$work/newer.msi")" || fail "uninstalling failed: $(tail -5 "$work/msiexec.log")"
[ ! -e "$programs" ] || fail "left after uninstalling: $(find "$programs" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is left after uninstalling"
[ -z "$(installed_products)" ] || fail "still installed after uninstalling: $(installed_products)"
wine reg query 'HKCU\Software\Fenwold\Installation' >/dev/null 2>&1 &&
  fail "the installation's registry key is left after uninstalling"
wine reg query 'HKCU\Software\Fenwold\Settings' /v MainLeft >/dev/null 2>&1 ||
  fail "uninstalling removed the user's settings"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the installer and zip of $version: installed, converted, upgraded and removed"
