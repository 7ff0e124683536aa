#!/bin/sh
# The application manifest of each Windows program, read out of the built
# executable as Windows reads it (resource type 24, RT_MANIFEST, id 1): well
# formed, run with the user's own rights, long paths, per-monitor scaling
# (version 2, then 1), and every Windows from Vista to 11 named.
#   tst_windowsmanifest.sh WRESTOOL XMLLINT PROGRAM.exe...
set -u
wrestool=$1
xmllint=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

asm_v3=urn:schemas-microsoft-com:asm.v3
settings_2005=http://schemas.microsoft.com/SMI/2005/WindowsSettings
settings_2016=http://schemas.microsoft.com/SMI/2016/WindowsSettings
compatibility=urn:schemas-microsoft-com:compatibility.v1
# An element by its namespace and name, under the one before it.
step() { printf "/*[namespace-uri()='%s' and local-name()='%s']" "$1" "$2"; }
assembly=$(step urn:schemas-microsoft-com:asm.v1 assembly)
windows_settings="$assembly$(step "$asm_v3" application)$(step "$asm_v3" windowsSettings)"

for program in "$@"; do
    name=$(basename "$program")
    manifest=$work/$name.manifest
    "$wrestool" --extract --raw --type=24 --name=1 "$program" >"$manifest" 2>"$work/error"
    if [ ! -s "$manifest" ]; then
        fail "$name has no manifest: $(cat "$work/error")"
        continue
    fi
    if ! "$xmllint" --noout "$manifest" 2>"$work/error"; then
        fail "$name's manifest is not well formed: $(cat "$work/error")"
        continue
    fi
    # The text of the element the path names, spaces trimmed.
    value() { "$xmllint" --xpath "normalize-space($1)" "$manifest" 2>/dev/null; }
    check() {
        got=$(value "$2")
        [ "$got" = "$3" ] || fail "$name: $1 is '$got', not '$3'"
    }
    check "the execution level" \
        "$assembly$(step "$asm_v3" trustInfo)$(step "$asm_v3" security)$(step "$asm_v3" requestedPrivileges)$(step "$asm_v3" requestedExecutionLevel)/@level" \
        asInvoker
    check "longPathAware" "$windows_settings$(step "$settings_2016" longPathAware)" true
    check "dpiAwareness" "$windows_settings$(step "$settings_2016" dpiAwareness)" \
        "PerMonitorV2, PerMonitor"
    check "dpiAware, for Windows 8.1" "$windows_settings$(step "$settings_2005" dpiAware)" true/pm
    supported="$assembly$(step "$compatibility" compatibility)$(step "$compatibility" application)$(step "$compatibility" supportedOS)"
    for os in "Vista e2011457-1546-43c5-a5fe-008deee3d3f0" "7 35138b9a-5d96-4fbd-8e2d-a2440225f93a" \
        "8 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38" "8.1 1f676c76-80e1-4239-95bb-83d0f6d0da78" \
        "10-and-11 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"; do
        guid=${os#* }
        count=$(value "count(${supported}[translate(@Id, 'ABCDEF', 'abcdef')='{$guid}'])")
        [ "$count" = 1 ] || fail "$name: Windows ${os%% *} is named $count times among the supported systems"
    done
done

if [ "$failures" -ne 0 ]; then
    echo "$failures manifest check(s) failed"
    exit 1
fi
echo "PASS"
