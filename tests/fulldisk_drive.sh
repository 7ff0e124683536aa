#!/bin/sh
# The Windows suite's full disk: mounts a small tmpfs and makes it a drive of
# the build's Wine prefix, or takes both away again. ctest runs it on the
# Linux side, as the fixture around tst_windowsdisk. Without root, or where
# no tmpfs can be mounted, it mounts nothing and says why; the test then
# skips its full-disk rows.
# Usage: fulldisk_drive.sh mount|unmount WINEPREFIX MOUNT_POINT DRIVE_LETTER
set -eu
action=$1
prefix=$2
point=$3
link="$prefix/dosdevices/$4:"

case $action in
mount)
    if [ "$(id -u)" -ne 0 ]; then
        echo "Not root: no full disk is mounted, and its rows are skipped."
        exit 0
    fi
    # The prefix is made at Wine's first start (wineboot -i); a folder made
    # here first would not be one.
    if [ ! -d "$prefix/dosdevices" ]; then
        echo "No Wine prefix at $prefix yet (run wineboot -i first): no full disk is mounted."
        exit 0
    fi
    mkdir -p "$point"
    # A mount an interrupted run left is made afresh, so every run starts empty.
    if mountpoint -q "$point"; then
        umount "$point"
    fi
    if ! mount -t tmpfs -o size=1m,mode=0700 vantrel-fulldisk "$point"; then
        echo "Cannot mount a tmpfs at $point: no full disk is mounted, and its rows are skipped."
        exit 0
    fi
    # The test's sign that the drive is this tmpfs.
    : >"$point/vantrel-full-disk"
    ln -sfn "$point" "$link"
    ;;
unmount)
    rm -f "$link"
    if mountpoint -q "$point"; then
        umount "$point"
    fi
    ;;
*)
    echo "usage: $0 mount|unmount WINEPREFIX MOUNT_POINT DRIVE_LETTER" >&2
    exit 2
    ;;
esac
