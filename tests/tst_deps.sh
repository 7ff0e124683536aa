#!/bin/bash
# scripts/deps.sh run by a user who is neither root nor has sudo: one line
# naming the missing packages, then a failure, both when run and when sourced
# as scripts/test does. Needs root to become that user; skipped otherwise.
deps="$1"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root to run as an unprivileged user"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$deps" "$scratch/deps.sh"
# The only commands the script may find: no sudo among them.
mkdir "$scratch/bin"
for tool in dpkg-query grep id; do
    ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
chmod -R a+rX "$scratch"

failed=0
check() {
    local how="$1" packages="$2" expected="$3" output status
    output=$(cd "$scratch" && setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -i PATH="$scratch/bin" VANTREL_PACKAGES="$packages" /bin/bash -c "$how" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        echo "FAIL: $how with \"$packages\": status $status, output:"
        echo "$output"
        failed=1
    else
        echo "PASS: $how with \"$packages\": status $status, $output"
    fi
}

one=vantrel-no-such-package
check "/bin/bash deps.sh" "$one" \
    "vantrel: missing packages: $one; install them as root (apt-get install $one)"
# Sourced under errexit, the caller stops before its next command.
check "set -euo pipefail; source deps.sh; echo went on" "$one" \
    "vantrel: missing packages: $one; install them as root (apt-get install $one)"
# Installed packages are not named.
check "/bin/bash deps.sh" "bash $one grep $one-too" \
    "vantrel: missing packages: $one $one-too; install them as root (apt-get install $one $one-too)"
exit "$failed"
