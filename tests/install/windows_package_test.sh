#!/usr/bin/env bash
# The Windows installer and zip under Wine, as a user without administrator
# rights meets them: the installer, opened as a double click opens it (full
# user interface), shows its progress and, once the files are in place, that
# it has finished, and ends when the user presses Enter there; it installs
# into the user's programs folder, with the example case documents, a Start
# menu shortcut, and the folder at the end of the user's own PATH (after
# what the user had there), so that a command prompt finds the batch tools;
# the installed fenwold-convert prints the version and converts a bundled
# example with the built-in simulator and a saved case through the stand-in
# automation server, both byte for byte as the Linux batch tool does; a
# newer build installs silently over it and replaces it (the folder on the
# PATH once), and the older one is then refused; uninstalling leaves nothing
# of the installation and the user's PATH as it was (the user's settings
# stay). The zip holds the same files.
#
# Runs on a display with a window manager (scripts/test-window-manager), with
# xdotool.
#
#   windows_package_test.sh MSI ZIP STANDIN LINUX_TOOL SOURCE_DIR
#
# Makes its own Wine prefix, removed at the end; the newer build is made here
# with packaging/windows/make-msi from the zip's files.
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
files=(fenwold.exe fenwold-convert.exe fenwold-check.exe licence.txt readme.txt
  examples/debutanizer.hsc examples/gas-plant.hsc)
# user_path: the user's own PATH (HKEY_CURRENT_USER\Environment), its entries
# one a line, empty ones left out.
user_path() {
  wine reg query 'HKCU\Environment' /v PATH 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *PATH *REG_\(EXPAND_\)\?SZ *//Ip' | tr ';' '\n' | sed '/^$/d'
}
# wait_window TITLE_REGEX PID: the window's id once it shows, activated, so
# that keys go to it; fails as soon as the process PID has ended without it
# (a loaded machine may take minutes to bring Wine's installer up, so there
# is no shorter limit than the one the process itself runs under).
wait_window() {
  local id=""
  while [ -z "$id" ]; do
    kill -0 "$2" 2>/dev/null || return 1
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$id" ] || sleep 0.5
  done
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  echo "$id"
}

wineboot -i >/dev/null 2>&1
wineserver -w
programs=$(unix_folder '%LOCALAPPDATA%')/Programs/Fenwold
shortcut=$(unix_folder '%APPDATA%')"/Microsoft/Windows/Start Menu/Programs/Fenwold.lnk"
# A setting the window program wrote earlier: it must outlive the program.
wine reg add 'HKCU\Software\Fenwold\Settings' /v MainLeft /t REG_SZ /d 1000 /f >/dev/null 2>&1
# The user's own PATH, with a folder of the user's: it must stay, first.
own_folder='C:\Tools\mine'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$own_folder" /f >/dev/null 2>&1

# The zip: one folder named as the package, holding the programs and texts.
mkdir -p "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip") || fail "the zip cannot be unpacked"
for file in "${files[@]}"; do
  [ -f "$work/unzipped/$name/$file" ] || fail "the zip holds no $name/$file"
done
grep -q $'\r$' "$work/unzipped/$name/readme.txt" || fail "readme.txt has no Windows line ends"
tr -d '\r' <"$work/unzipped/$name/readme.txt" | tr '\n' ' ' |
  grep -q 'case documents for the built-in simulator of Fenwold, not HYSYS cases' ||
  fail "readme.txt does not say what the examples are"

# Installed as a double click installs it, for this user, with no
# administrator rights asked: the progress shows, then the end, which waits
# for Finish (Enter); the files are in place by then.
# (Ended after 5 minutes, should it wait for a window never seen.)
timeout 300 wine msiexec /i "$(windows_path "$msi")" /l*v "$(windows_path "$work/msiexec.log")" \
  >/dev/null 2>&1 &
installer=$!
if wait_window "^Fenwold $version is installed\$" "$installer" >/dev/null; then
  [ -f "$programs/fenwold-convert.exe" ] || fail "the installer says it has finished before the files are there"
  xdotool key Return
else
  fail "the installer never showed that it had finished"
fi
wait "$installer" || fail "installing $msi failed: $(tail -5 "$work/msiexec.log")"
grep -qE 'Action ended .*: ProgressDlg\. Return value 1\.' "$work/msiexec.log" ||
  fail "the installer did not show its progress: $(grep -a Dlg "$work/msiexec.log")"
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
# The folder at the end of the user's own PATH, and found there by a command
# prompt.
installed_folder=$(wine cmd /c echo '%LOCALAPPDATA%\Programs\Fenwold\' 2>/dev/null | tr -d '\r')
[ "$(user_path)" = "$own_folder"$'\n'"$installed_folder" ] ||
  fail "the user's PATH after installing: $(user_path | tr '\n' ';'), not ending in '$installed_folder'"
shown=$(wine cmd /c fenwold-check --version 2>/dev/null | tr -d '\r')
[ "$shown" = "fenwold-check $version" ] || fail "a command prompt does not find fenwold-check: '$shown'"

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
"$source_dir/packaging/windows/make-msi" "$work/unzipped/$name" "$newer" "$work/newer.msi" ||
  fail "make-msi could not make the newer build"
msiexec /i "$(windows_path "$work/newer.msi")" || fail "installing the newer build failed: $(tail -5 "$work/msiexec.log")"
[ "$(installed_products)" = "$newer" ] ||
  fail "after the newer build, installed: '$(installed_products)', not $newer alone"
[ -f "$programs/fenwold-convert.exe" ] && [ -f "$shortcut" ] ||
  fail "the newer build left no program or no shortcut"
[ "$(user_path)" = "$own_folder"$'\n'"$installed_folder" ] ||
  fail "the user's PATH after the newer build: $(user_path | tr '\n' ';')"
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
[ "$(user_path)" = "$own_folder" ] || fail "the user's PATH after uninstalling: $(user_path | tr '\n' ';')"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the installer and zip of $version: installed, converted, upgraded and removed"
