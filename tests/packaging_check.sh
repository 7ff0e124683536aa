#!/usr/bin/env bash
# Installs into a temporary DESTDIR and checks what lands there: the list of
# files, the icon sizes and how GTK reads the icons, the desktop entry, the
# metainfo, the man pages and the window class the program really reports.
# Then builds the Debian package and checks it, lintian included.
#   packaging_check.sh BUILD_DIR SOURCE_DIR VERSION XPMTOPNG
set -uo pipefail
build=$1
source=$2
version=$3
xpmtopng=$4
app_id=org.vantrel.Vantrel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# lintian runs as an unprivileged user when this runs as root: it must read here.
chmod 755 "$work"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "== install into a temporary DESTDIR"
if ! DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install failed"
    exit 1
fi
prefix=$work/root/usr

echo "== installed files"
grep -v -e '^#' -e '^[[:space:]]*$' "$source/tests/installed_files.txt" | sort >"$work/expected"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$work/actual"
while read -r missing; do fail "not installed: $missing"; done < <(comm -23 "$work/expected" "$work/actual")
while read -r extra; do fail "installed but not expected: $extra"; done < <(comm -13 "$work/expected" "$work/actual")
if [ -n "$(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr)" ]; then
    fail "files installed outside the prefix: $(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr)"
fi

echo "== icon sizes"
for png in "$prefix"/share/icons/hicolor/*/apps/*.png "$prefix"/share/icons/hicolor/*/mimetypes/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")") # 48x48
    size=${folder%%x*}
    case "$(file -b "$png")" in
    "PNG image data, $size x $size,"*) ;;
    *) fail "$png is not a $size x $size PNG: $(file -b "$png")" ;;
    esac
done
# The 32 px icon is the sixteen-colour window icon itself, not a drawing of it.
if ! "$xpmtopng" "$source/resources/vantrel.xpm" "$work/window-icon.png" ||
    ! cmp -s "$work/window-icon.png" "$prefix/share/icons/hicolor/32x32/apps/$app_id.png"; then
    fail "the 32 px icon is not the window icon"
fi
# The symbolic icon: an SVG that draws, on a 16 x 16 grid, in the one grey
# that desktops recolour, and with filled shapes only (the recolouring sets
# every shape's fill, so an outline drawn by a stroke would fill in).
symbolic=$prefix/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg
if ! rsvg-convert --output="$work/symbolic.png" "$symbolic" 2>"$work/symbolic.log"; then
    fail "the symbolic icon does not draw: $(cat "$work/symbolic.log")"
else
    case "$(file -b "$work/symbolic.png")" in
    "PNG image data, 16 x 16,"*) ;;
    *) fail "the symbolic icon is not 16 x 16: $(file -b "$work/symbolic.png")" ;;
    esac
fi
grep -q 'viewBox="0 0 16 16"' "$symbolic" || fail "the symbolic icon is not drawn on a 16 x 16 grid"
colours=$(grep -oiE '(fill|color|stop-color)="[^"]*"|#[0-9a-f]{3}([0-9a-f]{3})?\b|rgb\([^)]*\)' "$symbolic" |
    sed 's/^[a-z-]*="\(.*\)"$/\1/' | tr 'A-F' 'a-f' | sort -u | paste -sd ' ')
[ "$colours" = "#bebebe" ] || fail "the symbolic icon's colours are '$colours', not #bebebe alone"
grep -qE 'stroke=|stroke:|fill="none"|fill:none' "$symbolic" && fail "the symbolic icon has stroked or unfilled shapes"
# Every SVG as librsvg draws it at each of the theme's sizes, then as GTK
# reads it (gdk-pixbuf, which tells an SVG by its first bytes) and finds it
# in the icon theme.
sizes=$(cd "$prefix/share/icons/hicolor" && ls -d [0-9]*x[0-9]* | sed 's/x.*//' | sort -n)
while read -r svg; do
    for size in $sizes; do
        if ! rsvg-convert --width="$size" --height="$size" --output="$work/drawn.png" "$svg" 2>"$work/drawn.log"; then
            fail "$svg does not draw at $size px: $(cat "$work/drawn.log")"
        else
            case "$(file -b "$work/drawn.png")" in
            "PNG image data, $size x $size,"*) ;;
            *) fail "$svg drawn at $size px is $(file -b "$work/drawn.png")" ;;
            esac
        fi
    done
done < <(find "$prefix/share/icons" -name '*.svg')
# Debian's Python, which has the GTK bindings, whatever python3 the PATH gives.
/usr/bin/python3 "$source/tests/gtk_icons.py" "$prefix/share/icons" ||
    fail "GTK does not read or find the installed icons"

echo "== desktop entry"
desktop=$prefix/share/applications/$app_id.desktop
report=$(desktop-file-validate "$desktop" 2>&1)
status=$?
[ -n "$report" ] && echo "$report"
if [ "$status" -ne 0 ] || [ -n "$report" ]; then fail "desktop-file-validate: errors or warnings"; fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(entry TryExec)" ] || fail "TryExec=$(entry TryExec) is not an installed program"
[ -e "$prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] || fail "Icon=$(entry Icon) is not installed"
# Its texts in each language the programs are translated into.
for qm in "$prefix"/share/vantrel/translations/vantrel_*.qm; do
    language=$(basename "$qm" .qm)
    language=${language#vantrel_}
    for key in GenericName Comment Keywords; do
        [ -n "$(entry "$key\[$language\]")" ] || fail "the desktop entry has no $key[$language]"
    done
done

echo "== AppStream metainfo"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
status=$?
echo "$report"
# The program has no home page online, and the metainfo names no address
# with nothing behind it. appstream 1.0 (Debian 13) warns of the missing one,
# and fails the validation for that warning alone; 0.16 (Debian 12) neither
# warns nor knows the tag, so it cannot be overridden by name on both.
missing_home_page=':~: url-homepage-missing$'
others=$(grep -vE "$missing_home_page" <<<"$report")
if grep -qE '^(E|W):' <<<"$others"; then fail "appstreamcli validate: errors or warnings"; fi
home_page_warned=0
if grep -qE "^W: .*$missing_home_page" <<<"$report"; then home_page_warned=1; fi
if [ "$status" -ne 0 ] && [ "$home_page_warned" -eq 0 ]; then fail "appstreamcli validate failed"; fi
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is $newest, not $version"
# Its releases are CHANGELOG.md's, in its order, each with notes of its own.
sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$source/CHANGELOG.md" >"$work/changelog-releases"
awk '
    match($0, /<release version="[^"]*" date="[^"]*"/) {
        split(substr($0, RSTART, RLENGTH), attribute, "\"")
        release = attribute[2] " " attribute[4]; notes = 0
    }
    release != "" && /<(p|li)>/ {
        text = $0
        gsub(/<[^>]*>/, "", text)
        if (text ~ /[^[:space:]]/) notes++
    }
    release != "" && (/<\/release>/ || /<release [^>]*\/>/) { print release, notes; release = "" }
' "$metainfo" >"$work/metainfo-releases"
[ -s "$work/changelog-releases" ] || fail "no releases read from CHANGELOG.md"
if ! diff <(cut -d' ' -f1,2 "$work/metainfo-releases") "$work/changelog-releases" >"$work/releases.diff"; then
    cat "$work/releases.diff"
    fail "the metainfo's releases are not CHANGELOG.md's"
fi
while read -r release_version release_date notes; do
    [ "$notes" -gt 0 ] || fail "release $release_version ($release_date) has no notes in the metainfo"
done <"$work/metainfo-releases"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -e "$prefix/share/applications/$launchable" ] || fail "the launchable $launchable is not installed"
# Its texts in each language, as the desktop entry's: the summary and every
# paragraph of its description (the releases' notes stay as written).
description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo")
paragraphs=$(grep -c '<p>' <<<"$description")
for qm in "$prefix"/share/vantrel/translations/vantrel_*.qm; do
    language=$(basename "$qm" .qm)
    language=${language#vantrel_}
    grep -q "^  <summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $language summary"
    translated=$(grep -c "<p xml:lang=\"$language\">" <<<"$description")
    [ "$translated" -eq "$paragraphs" ] ||
        fail "the metainfo's description has $translated of its $paragraphs paragraphs in $language"
done
# What a software centre finds it by: the layer files' type and both
# programs, in English and in German. AppStream 0.16's queries read the
# system's folders alone (--datapath feeds refresh-cache only), so the
# installed ones take their place in a mount namespace of the lookup's own.
appstream_lookup() { # LANGUAGE QUERY...
    local language=$1
    shift
    env -u LANG LC_ALL=C.UTF-8 LANGUAGE="$language" unshare --map-root-user --mount sh -c '
        mount --bind "$1/share/metainfo" /usr/share/metainfo &&
            mount --bind "$1/share/applications" /usr/share/applications || exit 1
        shift
        exec appstreamcli "$@"' sh "$prefix" "$@" --cachepath "$work/appstream-cache-${language:-C}" 2>&1
}
mkdir -p "$work/appstream-cache-C" "$work/appstream-cache-de"
for query in "mediatype application/x-vantrel-layer" "bin vantrel" "bin vantrel-cli"; do
    # shellcheck disable=SC2086 # the query's words
    found=$(appstream_lookup "" what-provides $query)
    grep -q "^Identifier: $app_id \[desktop-application\]$" <<<"$found" ||
        fail "AppStream finds no $app_id by $query: $found"
done
german_summary=$(sed -n 's|^  <summary xml:lang="de">\(.*\)</summary>$|\1|p' "$metainfo")
found=$(appstream_lookup de what-provides mediatype application/x-vantrel-layer)
echo "$found"
[ -n "$german_summary" ] && grep -qF ": $german_summary" <<<"$found" ||
    fail "AppStream gives no German summary for the layer files' type"

echo "== man pages"
for page in "$prefix"/share/man/man*/*; do
    report=$( { groff -ww -z -man "$page"; mandoc -T lint -W warning "$page"; } 2>&1)
    if [ -n "$report" ]; then
        echo "$report"
        fail "$(basename "$page") does not render cleanly"
    fi
done

echo "== MIME types"
# The installed layer file type, built into a database beside the system's
# types: each of the nine globs must name it, and no other case may.
if ! sh "$(dirname "$0")/tst_mimetype.sh" "$prefix/share/mime/packages/org.vantrel.Vantrel.xml" \
    "$prefix/share/icons"; then
    fail "the installed layer file type does not map the layer names or lacks its icon"
fi
# Its description in each language the programs are translated into.
for qm in "$prefix"/share/vantrel/translations/vantrel_*.qm; do
    language=$(basename "$qm" .qm)
    language=${language#vantrel_}
    grep -q "<comment xml:lang=\"$language\">" "$prefix/share/mime/packages/org.vantrel.Vantrel.xml" ||
        fail "the layer file type has no $language description"
done

echo "== window class and icon, under a virtual display"
# The desktop entry's StartupWMClass must be the class the window reports.
cat >"$work/window.sh" <<'WINDOW'
"$1" &
program=$!
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Vantrel .*/\1/p' | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -n "$window" ]; then
    xprop -id "$window" WM_CLASS
    xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)'
fi
kill "$program"
wait "$program" 2>/dev/null
exit 0
WINDOW
window=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM xvfb-run -a sh "$work/window.sh" "$prefix/bin/vantrel" 2>/dev/null)
echo "$window"
window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$window")
if [ -z "$window_class" ]; then
    fail "the program's window did not appear under xvfb-run"
elif [ "$window_class" != "$(entry StartupWMClass)" ]; then
    fail "the window's class is $window_class, but StartupWMClass=$(entry StartupWMClass)"
fi
grep -q 'Icon (32 x 32)' <<<"$window" || fail "the window icon has no 32 x 32 picture"
grep -q 'Icon (64 x 64)' <<<"$window" || fail "the window icon has no larger sizes"

echo "== Debian package"
if ! cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack -G DEB failed"
    exit 1
fi
deb=$work/package/vantrel_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    ls "$work/package"
    fail "no package named $(basename "$deb")"
    exit 1
fi
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
grep -qw qt6-wayland <<<"$(field Recommends)" || fail "qt6-wayland is not recommended"
grep -qw libqt6widgets6 <<<"$(field Depends)" || fail "the dependencies were not found: $(field Depends)"
grep -qx ' \.' <<<"$(field Description)" || fail "the description is not two paragraphs"

dpkg-deb -x "$deb" "$work/unpacked"
unpacked=$work/unpacked/usr
for doc in share/man/man1/vantrel.1.gz share/man/man1/vantrel-cli.1.gz \
    share/bash-completion/completions/vantrel-cli share/bash-completion/completions/vantrel \
    share/zsh/vendor-completions/_vantrel-cli share/zsh/vendor-completions/_vantrel \
    share/fish/vendor_completions.d/vantrel-cli.fish share/fish/vendor_completions.d/vantrel.fish \
    share/doc/vantrel/changelog.gz \
    share/doc/vantrel/copyright share/kio/servicemenus/$app_id-mix.desktop \
    share/kio/servicemenus/$app_id-unmix.desktop share/nemo/actions/$app_id-mix.nemo_action \
    share/nemo/actions/$app_id-unmix.nemo_action; do
    [ -f "$unpacked/$doc" ] || fail "the package has no $doc"
done
for gz in "$unpacked"/share/man/man*/* "$unpacked/share/doc/vantrel/changelog.gz"; do
    # gzip -n -9: no name and no time in the header, and the best compression.
    read -r -a header < <(od -A n -t u1 -N 9 "$gz")
    if [ "${header[0]:-}" != 31 ] || [ "${header[1]:-}" != 139 ]; then
        fail "$(basename "$gz") is not gzipped"
    elif [ $((header[3] & 8)) -ne 0 ] || [ "${header[4]}${header[5]}${header[6]}${header[7]}" != 0000 ] ||
        [ "${header[8]}" != 2 ]; then
        fail "$(basename "$gz") was not gzipped with -n -9"
    fi
done
for program in "$unpacked/bin/vantrel" "$unpacked/bin/vantrel-cli"; do
    name=$(basename "$program")
    readelf -SW "$program" | grep -q ' \.symtab ' && fail "$name is not stripped"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "$name has no RELRO segment"
    readelf -dW "$program" | grep -qE 'BIND_NOW|FLAGS_1.* NOW' || fail "$name is not linked with -z now"
done

echo "== lintian"
# lintian is not meant to run as root (CI is root): run it as nobody then.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/nonexistent)
fi
chmod a+rX "$work/package" "$deb"
# From the work folder: the build folder may be closed to that user.
report=$(cd "$work" && "${as_user[@]}" lintian --info --display-info --fail-on error,warning "$deb" 2>&1)
status=$?
echo "$report"
# lintian passes on the metainfo check's verdict as one warning of its own;
# the check above has judged every issue but the missing home page.
if [ "$home_page_warned" -eq 1 ]; then
    report=$(grep -vE '^W: vantrel: appstream-metadata-validation-failed ' <<<"$report")
    others=$(grep -E '^(E|W):' <<<"$report")
    [ -z "$others" ] && status=0
fi
if [ "$status" -ne 0 ] || grep -qE '^(E|W):' <<<"$report"; then fail "lintian: errors or warnings"; fi

if [ "$failures" -ne 0 ]; then
    echo "$failures packaging check(s) failed"
    exit 1
fi
echo "PASS"
