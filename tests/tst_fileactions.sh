#!/bin/sh
# What a file manager reads once Vantrel is installed: the desktop entry
# claims the layer file type alone, so it is the default program for that
# type and no other; the KDE service menus and the Nemo actions offer "Mix
# with Vantrel" on one file and "Unmix with Vantrel" on one layer file, each
# starting the installed program with an option it accepts. The README's
# Thunar actions, which a user adds by hand, too. (The Nautilus extension
# has a test of its own, tst_nautilus.py.)
#   tst_fileactions.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
app_id=org.vantrel.Vantrel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi
share=$work/root/usr/share
program=$work/root/usr/bin/vantrel

# The value of KEY in the [GROUP] of an ini-style FILE; empty when missing.
value() {
    awk -v group="[$2]" -v key="$3" '
        /^\[/ { in_group = ($0 == group); next }
        in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1"
}

# The databases a desktop builds from what was installed, the system's MIME
# types beside Vantrel's as on a desktop.
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/" || exit 1
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" || fail "update-mime-database failed"
update-desktop-database "$share/applications" || fail "update-desktop-database failed"

echo "== the desktop entry's types"
entry=$share/applications/$app_id.desktop
[ "$(value "$entry" "Desktop Entry" MimeType)" = "application/x-vantrel-layer;" ] ||
    fail "the desktop entry claims $(value "$entry" "Desktop Entry" MimeType)"
# xdg-mime as a session without a desktop of its own would ask, seeing only
# what was installed: no user's choices, no desktop's own lookup.
default_for() {
    env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_CONFIG_DIRS="$work/etc/xdg" \
        XDG_DATA_DIRS="$share" xdg-mime query default "$1"
}
layer_default=$(default_for application/x-vantrel-layer)
[ "$layer_default" = "$app_id.desktop" ] ||
    fail "the default for layer files is '$layer_default', not $app_id.desktop"
for type in application/octet-stream text/plain application/msword; do
    found=$(default_for "$type")
    case "$found" in
    *"$app_id"*) fail "Vantrel is the default program for $type" ;;
    esac
done

# The options the installed program lists in its help, one a line.
"$program" --help >"$work/help" 2>&1 || fail "$program --help failed: $(cat "$work/help")"
sed -n 's/^  \(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p' "$work/help" >"$work/options"

# Exec is the installed program, the option of the action's direction and
# the file manager's code for the one selected file's path, nothing more.
check_command() { # FILE EXEC OPTION FIELD-CODE
    # Split into words as the file manager splits it, without globbing.
    set -f
    # shellcheck disable=SC2086
    set -- "$1" "$3" "$4" $2
    set +f
    file=$1 option=$2 code=$3
    shift 3
    [ "$#" -eq 3 ] || fail "$file: Exec has $# words, not 3: $*"
    [ "${1:-}" = vantrel ] || fail "$file: Exec starts '${1:-}', not the installed vantrel"
    [ -x "$work/root/usr/bin/${1:-}" ] || fail "$file: Exec's ${1:-} is not an installed program"
    [ "${2:-}" = "$option" ] || fail "$file: Exec's option is '${2:-}', not $option"
    grep -qx -- "${2:-}" "$work/options" ||
        fail "$file: the program does not accept ${2:-} (its --help lists $(paste -sd ' ' "$work/options"))"
    [ "${3:-}" = "$code" ] || fail "$file: Exec hands '${3:-}', not $code"
}

# The MIME types a file names, each one installed (or the pseudo-type a file
# manager has for every file that is not a folder).
check_types() { # FILE TYPES PSEUDO-TYPE
    [ -n "$2" ] || fail "$1: no MIME type"
    for type in $(printf '%s' "$2" | tr ';' ' '); do
        [ "$type" = "$3" ] || [ -f "$share/mime/$type.xml" ] ||
            fail "$1: the MIME type $type does not exist"
    done
}

check_icon() { # FILE ICON
    [ -f "$share/icons/hicolor/scalable/apps/$2.svg" ] || fail "$1: the icon $2 is not installed"
}

echo "== KDE service menus"
for direction in mix unmix; do
    file=$share/kio/servicemenus/$app_id-$direction.desktop
    [ -f "$file" ] || { fail "no $file"; continue; }
    if [ "$direction" = mix ]; then
        name="Mix with Vantrel" types="all/allfiles;"
    else
        name="Unmix with Vantrel" types="application/x-vantrel-layer;"
    fi
    group="Desktop Entry"
    [ "$(value "$file" "$group" Type)" = Service ] || fail "$file: Type is not Service"
    [ "$(value "$file" "$group" MimeType)" = "$types" ] || fail "$file: MimeType is not $types"
    check_types "$file" "$(value "$file" "$group" MimeType)" all/allfiles
    # Local files, whose output can go beside them, one at a time.
    [ "$(value "$file" "$group" X-KDE-Protocols)" = file ] || fail "$file: not for local files only"
    [ "$(value "$file" "$group" X-KDE-MaxNumberOfUrls)" = 1 ] || fail "$file: not for one file only"
    [ "$(value "$file" "$group" X-KDE-Priority)" = TopLevel ] || fail "$file: not in the menu's top level"
    [ "$(value "$file" "$group" Actions)" = "$direction;" ] || fail "$file: Actions is not $direction;"
    action="Desktop Action $direction"
    grep -qx "\[$action\]" "$file" || fail "$file: no [$action] group"
    [ "$(value "$file" "$action" Name)" = "$name" ] || fail "$file: Name is not \"$name\""
    check_icon "$file" "$(value "$file" "$action" Icon)"
    check_command "$file" "$(value "$file" "$action" Exec)" "--$direction" %f
done

echo "== Nemo actions"
for direction in mix unmix; do
    file=$share/nemo/actions/$app_id-$direction.nemo_action
    [ -f "$file" ] || { fail "no $file"; continue; }
    group="Nemo Action"
    [ "$(grep -v -e '^#' -e '^$' "$file" | head -n 1)" = "[$group]" ] ||
        fail "$file: does not start with [$group]"
    [ "$(value "$file" "$group" Active)" = true ] || fail "$file: not active"
    [ "$(value "$file" "$group" Selection)" = s ] || fail "$file: not for a single file"
    [ "$(value "$file" "$group" UriScheme)" = file ] || fail "$file: not for local files only"
    [ "$(value "$file" "$group" Dependencies)" = "vantrel;" ] || fail "$file: does not depend on vantrel"
    [ -n "$(value "$file" "$group" Comment)" ] || fail "$file: no Comment"
    if [ "$direction" = mix ]; then
        [ "$(value "$file" "$group" Name)" = "Mix with Vantrel" ] || fail "$file: wrong Name"
        # Every file but a folder.
        [ "$(value "$file" "$group" Extensions)" = "nodirs;" ] || fail "$file: Extensions is not nodirs;"
        [ -z "$(value "$file" "$group" Mimetypes)" ] || fail "$file: limited to some types"
    else
        [ "$(value "$file" "$group" Name)" = "Unmix with Vantrel" ] || fail "$file: wrong Name"
        [ "$(value "$file" "$group" Mimetypes)" = "application/x-vantrel-layer;" ] ||
            fail "$file: Mimetypes is not the layer file type"
        check_types "$file" "$(value "$file" "$group" Mimetypes)" ""
        [ -z "$(value "$file" "$group" Extensions)" ] || fail "$file: Extensions widens it"
    fi
    check_icon "$file" "$(value "$file" "$group" Icon-Name)"
    # Nemo's %F is the selection's paths (here one); its %f is a display name.
    check_command "$file" "$(value "$file" "$group" Exec)" "--$direction" %F
done

echo "== the README's Thunar actions"
readme=$source/README.md
for direction in mix unmix; do
    if [ "$direction" = mix ]; then name="Mix with Vantrel"; else name="Unmix with Vantrel"; fi
    command=$(sed -n "s/^| $name | \`\([^\`]*\)\` |.*/\1/p" "$readme")
    [ -n "$command" ] || fail "the README has no Thunar action \"$name\""
    # Thunar's %f is the first selected file's path.
    check_command "README.md's Thunar action \"$name\"" "$command" "--$direction" %f
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "PASS"
