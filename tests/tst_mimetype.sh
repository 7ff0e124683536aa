#!/bin/sh
# The layer file type as a file manager sees it: the package file is put in
# a share/mime/packages of its own beside the system's types, the database
# is built from it, and file names are looked up in the generated globs.
# Given an installed icon theme folder (share/icons) too, the icon the type
# names must be in it, at every size the program's icon has.
#   tst_mimetype.sh PACKAGE_XML [ICONS_DIR]
set -u
package="$1"
icons="${2:-}"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/share/mime/packages"
cp "$package" "$root/share/mime/packages/"
# The freedesktop types (from shared-mime-info) compete for the same names,
# as on a desktop.
cp /usr/share/mime/packages/freedesktop.org.xml "$root/share/mime/packages/" || exit 1

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! messages=$(XDG_DATA_DIRS="$root/share" update-mime-database "$root/share/mime" 2>&1); then
    echo "$messages"
    echo "FAIL: update-mime-database did not build the database"
    exit 1
fi
[ -z "$messages" ] || fail "update-mime-database complained: $messages"
mime="$root/share/mime"

# The type globs2 gives a file name: the first entry of a type and pattern
# counts (a case-sensitive glob is also written without its flag, for old
# readers), case-sensitive entries match the exact case, the others any
# case; the highest weight wins, then the longest pattern.
type_of() {
    awk -F: -v name="$1" '
        function glob_regex(glob,    regex, i, c) {
            regex = "^"
            for (i = 1; i <= length(glob); i++) {
                c = substr(glob, i, 1)
                if (c == "*") regex = regex ".*"
                else if (c == "?") regex = regex "."
                else if (c == "[" || c == "]") regex = regex c
                else if (index(".+^$(){}|\\/", c)) regex = regex "\\" c
                else regex = regex c
            }
            return regex "$"
        }
        /^#/ { next }
        {
            key = $2 ":" $3
            if (key in seen) next
            seen[key] = 1
            exact = ($4 ~ /(^|,)cs(,|$)/)
            subject = exact ? name : tolower(name)
            pattern = exact ? $3 : tolower($3)
            if (subject ~ glob_regex(pattern) &&
                ($1 > weight || ($1 == weight && length($3) > longest))) {
                best = $2; weight = $1; longest = length($3)
            }
        }
        BEGIN { weight = -1; longest = 0 }
        END { print best }
    ' "$mime/globs2"
}

# A known name first, so a lookup that finds nothing cannot pass for one.
[ "$(type_of report.doc)" = application/msword ] || fail "the lookup does not find report.doc"

layer=application/x-vantrel-layer
for digit in 1 2 3 4 5 6 7 8 9; do
    for name in "report.doc.MX$digit" "photo.MX$digit"; do
        found=$(type_of "$name")
        [ "$found" = "$layer" ] || fail "$name is '$found', not $layer"
    done
done
for name in report.doc.mx1 report.doc.Mx1 report.doc.mX9 report.doc.MX0 report.doc.MX10 \
    report.doc report.MX1.txt; do
    found=$(type_of "$name")
    [ "$found" != "$layer" ] || fail "$name is taken for a layer file"
done

grep -qx "$layer application/octet-stream" "$mime/subclasses" ||
    fail "not a sub-class of application/octet-stream"
grep -qx "$layer:org.vantrel.Vantrel" "$mime/generic-icons" ||
    fail "its generic icon is not org.vantrel.Vantrel"
type_file="$mime/application/x-vantrel-layer.xml"
grep -q "<comment>Vantrel mixed file</comment>" "$type_file" ||
    fail "its description is not \"Vantrel mixed file\""
# Translated, as a German desktop shows it (Dolphin's Properties, for one).
german=$(sed -n 's|^ *<comment xml:lang="de">\(.*\)</comment>$|\1|p' "$type_file")
echo "its German description: $german"
[ -n "$german" ] && [ "$german" != "Vantrel mixed file" ] || fail "its description has no German translation"
icon=$(sed -n "s|^$layer:||p" "$mime/icons")
[ "$icon" = application-x-vantrel-layer ] || fail "its icon is '$icon', not application-x-vantrel-layer"

if [ -n "$icons" ]; then
    [ -f "$icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "its icon $icon.svg is not installed"
    sizes=0
    for app_icon in "$icons"/hicolor/*/apps/org.vantrel.Vantrel.png; do
        [ -e "$app_icon" ] || continue
        size_dir=$(dirname "$(dirname "$app_icon")")
        sizes=$((sizes + 1))
        [ -f "$size_dir/mimetypes/$icon.png" ] ||
            fail "its icon $icon.png is not installed at $(basename "$size_dir")"
    done
    [ "$sizes" -gt 0 ] || fail "no sizes of the program's icon in $icons to compare with"
fi

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "PASS"
