#!/usr/bin/env bash
# Builds the Windows installer and the portable zip and tries them under Wine,
# in a prefix of their own: the installer runs silently; what it installed is
# checked and run (both programs' versions, vantrel-cli from the PATH, a real
# mix, a layer file opened through its type as Explorer opens it); the
# uninstaller must then leave the prefix's files and registry as they were.
# The zip must run from any folder. Each staged case is named where it runs.
#   tst_windowsinstaller.sh BUILD_DIR SOURCE_DIR VERSION WINE OBJDUMP CPACK CMAKE STYLE_DLL
set -uo pipefail
build=$1
source=$2
version=$3
wine=$4
objdump=$5
cpack=$6
cmake=$7
# Qt's Windows style plugin, whose name depends on the Qt version.
style=$8
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver

work=$(mktemp -d "$build/windowsinstaller.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No web or .NET runtime to offer, and no menu entries or file types for the
# Linux desktop from what the installer registers in the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The programs must find their DLLs in their own folders, not the build's.
unset WINEPATH WAYLAND_DISPLAY
xvfb=
cleanup() {
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

program_dir='C:\Program Files\Vantrel'
installed=$WINEPREFIX/drive_c/Program\ Files/Vantrel
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vantrel.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel'
environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
cli_folder="$program_dir\\bin"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# A Windows path as Wine's debugging log writes it, each backslash doubled.
log_path() { printf '%s' "${1//\\/\\\\}"; }
# A registry value, or the key's default value when no name is given; fails
# when there is none.
reg_value() {
    local output
    if [ $# -gt 1 ]; then
        output=$("$wine" reg query "$1" /v "$2" 2>/dev/null) || return 1
    else
        output=$("$wine" reg query "$1" /ve 2>/dev/null) || return 1
    fi
    tr -d '\r' <<<"$output" | sed -n 's/^    .*    REG_[A-Z_]*    //; T; p; q'
}
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
system_path() { reg_value "$environment" PATH; }
# Read back, so that a PATH the installer is then blamed for is the one set.
set_system_path() {
    if ! "$wine" reg add "$environment" /v PATH /t REG_EXPAND_SZ /d "$1" /f >/dev/null ||
        [ "$(system_path)" != "$1" ]; then
        fail "the PATH could not be set before the install: '$(system_path)'"
    fi
}
install() { "$wine" "$installer" /S; }
# Until every program in the prefix has ended; a program left running is a
# failure, not a wait to the end of the suite.
wine_finished() {
    timeout 300 "$wineserver" -w || fail "Wine's programs were still running after 300 s"
}
# As Apps & features starts it: the uninstaller copies itself to the
# temporary files and returns, and the copy does the work.
uninstall() { uninstall_from "$program_dir"; }
uninstall_from() { "$wine" "$1\\Uninstall.exe" /S && wine_finished; }
# Into another folder, named as a user types it at the command prompt: /D=
# takes the rest of the line, spaces and all, and no quotes.
install_into() {
    printf '@"%s" /S /D=%s\r\n@exit /b %%errorlevel%%\r\n' "$(windows_path "$installer")" "$1" \
        >"$work/install.bat"
    "$wine" cmd /c "$(windows_path "$work/install.bat")" >/dev/null 2>&1
}
# The next start of Windows, which removes what was left to it.
restart_windows() { "$wine" wineboot -r >/dev/null 2>&1 && wine_finished; }
# The folder's files against the list, by their paths in it.
compare_files() {
    local folder=$1 expected=$2 what=$3
    (cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/actual"
    while read -r missing; do fail "$what: not there: $missing"; done < <(comm -23 "$expected" "$work/actual")
    while read -r extra; do fail "$what: there but not expected: $extra"; done < <(comm -13 "$expected" "$work/actual")
}
# The prefix's files and the registry an install touches, to compare. The
# secret that keys a user's own file names is that user's, made in the
# profile as the programs first run, and stays there as a user's files do.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . | grep -v '^\./users/[^/]*/AppData/Local/vantrel\(/names\.key\)\?$' |
        LC_ALL=C sort) >"$work/$1.files"
    : >"$work/$1.registry"
    local key
    for key in 'HKLM\Software' "$environment" 'HKCU'; do
        "$wine" reg export "$key" "$(windows_path "$work/export.reg")" /y >/dev/null 2>&1 ||
            fail "reg export $key failed"
        iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' >>"$work/$1.registry"
    done
}

grep -v -e '^#' -e '^[[:space:]]*$' "$source/tests/windows_installed_files.txt" |
    sed "s|^styles/STYLE_DLL\$|styles/$style|" | LC_ALL=C sort \
    >"$work/expected"
{ cat "$work/expected"; echo Uninstall.exe; } | LC_ALL=C sort >"$work/expected_installed"

echo "== the installer and the zip, and a fresh Wine prefix with a display"
# Wine's desktop takes the display it starts with, for every window after.
display_file=$work/display
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || fail "Xvfb did not start"
DISPLAY=":$(head -n 1 "$display_file")"
export DISPLAY
# Packed while Wine sets up the prefix: the installer's compression takes
# longest.
"$cpack" -G "NSIS;ZIP" --config "$build/CPackConfig.cmake" -B "$work/package" \
    >"$work/cpack.log" 2>&1 &
packing=$!
"$wine" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i failed: $(cat "$work/wineboot.log")"
if ! wait "$packing"; then
    cat "$work/cpack.log"
    fail "cpack failed"
    exit 1
fi
installer=$work/package/vantrel-$version-win64.exe
zip=$work/package/vantrel-$version-win64.zip
for package in "$installer" "$zip"; do
    if [ ! -f "$package" ]; then
        ls "$work/package"
        fail "no package named $(basename "$package")"
        exit 1
    fi
    echo "$(basename "$package"): $(stat -c %s "$package") bytes"
done
default_path=$(system_path)
[ -n "$default_path" ] || fail "the prefix has no PATH"

echo "== another program's .MX5, then the install"
"$wine" reg add 'HKLM\Software\Classes\.MX5' /ve /d Other.Layer /f >/dev/null
restart_windows
snapshot before
install || fail "the silent install failed (status $?)"

echo "== installed files"
compare_files "$installed" "$work/expected_installed" "installed"
while IFS= read -r -d '' file; do
    name=${file#"$installed/"}
    # Read whole: a grep that stops early would cut the pipe under objdump.
    sections=$("$objdump" -h "$file")
    symbols=$("$objdump" -t "$file")
    grep -q ' \.debug_' <<<"$sections" && fail "$name keeps its debugging sections"
    grep -q 'no symbols' <<<"$symbols" || fail "$name keeps its symbols"
done < <(find "$installed" \( -name '*.exe' -o -name '*.dll' \) ! -name Uninstall.exe -print0)
for program in vantrel.exe bin/vantrel-cli.exe; do
    rm -f "$work/icon.ico"
    wrestool --extract --type=group_icon --output="$work/icon.ico" "$installed/$program"
    sizes=$(icotool --list "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' |
        sort -n | tr '\n' ' ')
    [ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "$program's icon has the sizes '$sizes'"
    strings=$(wrestool --extract --raw --type=version "$installed/$program" | strings -e l)
    grep -qx "$version" <<<"$strings" || fail "$program's version resource has no $version"
    grep -qx "$(basename "$program")" <<<"$strings" || fail "$program's version resource names another file"
done

echo "== Start menu, Apps & features, layer files, PATH"
if [ ! -f "$shortcut" ]; then
    fail "no Start-menu entry Vantrel.lnk"
elif ! strings -a -e l "$shortcut" | grep -F "$program_dir\\vantrel.exe" >/dev/null; then
    fail "the Start-menu entry does not start $program_dir\\vantrel.exe"
fi
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] ||
    fail "Apps & features does not list Vantrel $version"
has_key 'HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel' &&
    fail "the uninstall entry is in the 32-bit registry"
[ "$(reg_value 'HKCR\Vantrel.Layer\shell\open\command')" = "\"$program_dir\\vantrel.exe\" --unmix \"%1\"" ] ||
    fail "layer files open with '$(reg_value 'HKCR\Vantrel.Layer\shell\open\command')'"
[ "$(reg_value 'HKCR\Vantrel.Layer\DefaultIcon')" = "$program_dir\\vantrel.exe,0" ] ||
    fail "layer files have the icon '$(reg_value 'HKCR\Vantrel.Layer\DefaultIcon')'"
for layer in 1 2 3 4 5 6 7 8 9; do
    owner=Vantrel.Layer
    [ "$layer" = 5 ] && owner=Other.Layer # another program's .MX5 stays its own
    [ "$(reg_value "HKCR\\.MX$layer")" = "$owner" ] ||
        fail ".MX$layer opens with '$(reg_value "HKCR\\.MX$layer")', not $owner"
    reg_value "HKCR\\.MX$layer\\OpenWithProgids" Vantrel.Layer >/dev/null ||
        fail ".MX$layer does not offer Vantrel under Open with"
done
[ "$(system_path)" = "$default_path;$cli_folder" ] || fail "the PATH is '$(system_path)'"

echo "== the installed programs"
output=$("$wine" "$program_dir\\vantrel.exe" --version 2>"$work/stderr" | tr -d '\r')
[ "$output" = "vantrel $version" ] || fail "vantrel.exe --version printed '$output' $(cat "$work/stderr")"
output=$("$wine" "$cli_folder\\vantrel-cli.exe" --version 2>"$work/stderr" | tr -d '\r')
[ "$output" = "vantrel-cli $version" ] ||
    fail "vantrel-cli.exe --version printed '$output' $(cat "$work/stderr")"
# Found by name, as in a command prompt opened after the install.
output=$("$wine" cmd /c vantrel-cli --version 2>"$work/stderr" | tr -d '\r')
[ "$output" = "vantrel-cli $version" ] ||
    fail "vantrel-cli from the PATH printed '$output' $(cat "$work/stderr")"
# Each byte from 32 up shifted by the next password character's code,
# wrapping within 32 to 255; a tab stays.
mkdir "$work/files"
printf 'Hi!\t~\360' >"$work/files/report.doc"
if ! printf 'ab\n' | "$wine" "$cli_folder\\vantrel-cli.exe" mix --password-file - \
    "$(windows_path "$work/files/report.doc")" >"$work/mix.log" 2>&1; then
    fail "the installed vantrel-cli could not mix: $(cat "$work/mix.log")"
fi
mixed=$(od -An -tx1 "$work/files/report.doc.MX1" 2>/dev/null | tr -d ' \n')
[ "$mixed" = a9cb8209df72 ] || fail "report.doc.MX1 holds '$mixed', not a9cb8209df72"

echo "== a layer file opened through its type"
# In lower case: the names do not tell the program the direction, the
# association does.
layer_file=$work/files/letter.txt.mx1
printf 'Mixed?' >"$layer_file"
# Wine's start opens a file as Explorer does, by the program its type names;
# the log names every DLL that program loads, and from where. (A file it
# cannot open, it says so in a message box, which nobody closes here.)
window=
if WINEDEBUG=-all,+loaddll timeout 120 "$wine" start /unix "$layer_file" 2>"$work/loaddll.log"; then
    for _ in $(seq 300); do
        window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Vantrel 042200".*/\1/p; T; q')
        [ -n "$window" ] && break
        sleep 0.1
    done
else
    fail "start could not open $(basename "$layer_file"): $(grep -v ':trace:' "$work/loaddll.log")"
fi
if [ -z "$window" ]; then
    fail "no Vantrel window opened for $(basename "$layer_file")"
    # Whatever did start ends with the prefix's server, for the steps after.
    "$wineserver" -k
else
    # Wine names the program's own process on its windows.
    program=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p')
    mapfile -t command_line < <(tr '\0' '\n' <"/proc/$program/cmdline")
    if [ "${command_line[0]:-}" != "$program_dir\\vantrel.exe" ] ||
        [ "${command_line[1]:-}" != --unmix ] ||
        [ "${command_line[2]:-}" != "$(windows_path "$layer_file")" ]; then
        fail "the layer file started '${command_line[*]}'"
    fi
    for plugin in platforms\\qwindows.dll "styles\\$style"; do
        grep -qF "Loaded L\"$(log_path "$program_dir\\$plugin")\"" "$work/loaddll.log" ||
            fail "the program did not load the installed $plugin"
    done
    outside=$(grep ': native$' "$work/loaddll.log" | grep -vF "Loaded L\"$(log_path "$program_dir\\")")
    [ -z "$outside" ] || fail "the program loaded DLLs from elsewhere: $outside"

    echo "== the uninstaller while Vantrel runs"
    # Run where it lies, as the installer runs an earlier one, it gives its
    # status; it must change nothing.
    printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$program_dir" "$program_dir" \
        >"$work/uninstall.bat"
    "$wine" cmd /c "$(windows_path "$work/uninstall.bat")" >/dev/null 2>&1
    status=$?
    [ "$status" = 2 ] || fail "the uninstaller ended with $status while Vantrel ran, not 2"
    [ -f "$installed/vantrel.exe" ] || fail "the uninstaller removed the running program"
    [ "$(reg_value 'HKCR\.MX1')" = Vantrel.Layer ] || fail "the uninstaller let .MX1 go while Vantrel ran"
    [ "$(system_path)" = "$default_path;$cli_folder" ] || fail "the uninstaller changed the PATH while Vantrel ran"
    kill "$program"
fi
wine_finished

echo "== installed again over itself"
install || fail "the second install failed (status $?)"
compare_files "$installed" "$work/expected_installed" "installed again"
[ "$(system_path)" = "$default_path;$cli_folder" ] || fail "installed again, the PATH is '$(system_path)'"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] ||
    fail "installed again, Apps & features does not list Vantrel $version"

echo "== another program takes .MX3, then the uninstall"
"$wine" reg add 'HKLM\Software\Classes\.MX3' /ve /d Other.Layer /f >/dev/null
uninstall || fail "the silent uninstall failed"
restart_windows
[ "$(reg_value 'HKCR\.MX3')" = Other.Layer ] || fail "the uninstaller took .MX3 from the program that had it"
has_key 'HKCR\.MX3\OpenWithProgids' && fail "the uninstaller left Vantrel under Open with for .MX3"
"$wine" reg delete 'HKLM\Software\Classes\.MX3' /f >/dev/null
snapshot after
if ! diff -u "$work/before.files" "$work/after.files"; then
    fail "the uninstall left the files above"
fi
if ! diff -u "$work/before.registry" "$work/after.registry"; then
    fail "the uninstall left the registry as above"
fi

echo "== a PATH longer than the installer's own strings"
long_path=$default_path
for tool in $(seq 60); do long_path+=";C:\\Tools\\A tool with a long folder name $tool\\bin"; done
set_system_path "$long_path"
install || fail "the install with a long PATH failed"
[ "$(system_path)" = "$long_path;$cli_folder" ] || fail "with a long PATH, the install made it '$(system_path)'"
uninstall || fail "the uninstall with a long PATH failed"
[ "$(system_path)" = "$long_path" ] || fail "with a long PATH, the uninstall made it '$(system_path)'"

echo "== the folder on the PATH already"
# Another way of writing it; it was not the installer's, so it stays.
already_path="$default_path;C:\\PROGRAM FILES\\Vantrel\\bin\\;C:\\Tools"
set_system_path "$already_path"
install || fail "the install with the folder on the PATH failed"
[ "$(system_path)" = "$already_path" ] || fail "the install added the folder again: '$(system_path)'"
uninstall || fail "the uninstall with the folder on the PATH failed"
[ "$(system_path)" = "$already_path" ] || fail "the uninstall took out an entry it had not added: '$(system_path)'"

echo "== installed into folders it makes"
# C:\Before was there; the install makes My Tools in it, and its own
# folder in that. Installed again over itself, then uninstalled: both
# folders it made go, the one that was there stays.
before=$WINEPREFIX/drive_c/Before
made=$before/My\ Tools
made_dir='C:\Before\My Tools\Vantrel'
mkdir "$before"
install_into "$made_dir" || fail "the install into $made_dir failed (status $?)"
[ -f "$made/Vantrel/vantrel.exe" ] || fail "the install put nothing into $made_dir"
install_into "$made_dir" || fail "the second install into $made_dir failed (status $?)"
uninstall_from "$made_dir" || fail "the uninstall from $made_dir failed"
[ -e "$made" ] && fail "the uninstall left C:\\Before\\My Tools, which the install made: $(ls -A "$made")"
[ -d "$before" ] || fail "the uninstall removed C:\\Before, which was there before the install"

echo "== a user's file in a folder the install made"
install_into "$made_dir" || fail "the install into $made_dir failed (status $?)"
printf 'notes' >"$made/notes.txt"
uninstall_from "$made_dir" || fail "the uninstall from $made_dir failed"
[ -e "$made/Vantrel" ] && fail "the uninstall left $made_dir"
[ -f "$made/notes.txt" ] || fail "the uninstall removed C:\\Before\\My Tools with the user's notes.txt in it"
rm -rf "$before"

echo "== the zip, unpacked into a folder of any name"
portable="$work/unpacked here"
mkdir "$portable"
(cd "$portable" && "$cmake" -E tar xf "$zip") || fail "the zip could not be unpacked"
portable_dir=$portable/vantrel-$version-win64
compare_files "$portable_dir" "$work/expected" "in the zip"
output=$("$wine" "$(windows_path "$portable_dir/bin/vantrel-cli.exe")" --version 2>"$work/stderr" | tr -d '\r')
[ "$output" = "vantrel-cli $version" ] ||
    fail "the zip's vantrel-cli.exe --version printed '$output' $(cat "$work/stderr")"
output=$("$wine" "$(windows_path "$portable_dir/vantrel.exe")" --version 2>"$work/stderr" | tr -d '\r')
[ "$output" = "vantrel $version" ] ||
    fail "the zip's vantrel.exe --version printed '$output' $(cat "$work/stderr")"

if [ "$failures" -ne 0 ]; then
    echo "$failures installer check(s) failed"
    exit 1
fi
echo "PASS"
