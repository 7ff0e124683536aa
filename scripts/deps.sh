# Installs the Debian packages that building, testing and running need,
# when any of them is missing: as root, or through sudo. Without either it
# names them and fails. Sourced by scripts/test and scripts/run.
# libasan8 and libubsan1 are g++'s sanitizer runtimes; clang builds the fuzz
# targets, and libclang-rt-dev holds libFuzzer and clang's own runtimes (for
# Debian's default clang, whichever version that is).
vantrel_packages=(
    cmake make gcc g++ pkg-config
    qt6-base-dev qt6-qpa-plugins
    libbenchmark-dev
    libasan8 libubsan1
    clang libclang-rt-dev
    # The check that the sources are formatted as .clang-format says: one
    # major version, which Debian 12 and 13 both have, since each version
    # lays out some code its own way.
    clang-format-19
    fonts-dejavu-core
    # The icon sizes, drawn at build time.
    librsvg2-bin
    # The translations, compiled at build time by Qt's own lrelease (the
    # Windows build runs it too: the cross Qt has no Linguist tools), and
    # Qt's own, for its standard buttons (the Windows package carries them).
    qt6-l10n-tools qt6-translations-l10n
    # The packaging check: validators, the Debian package tools, the man page
    # linters and a virtual display for the window's class.
    desktop-file-utils appstream
    # The icons as GTK reads and finds them: gdk-pixbuf with its SVG loader
    # and the GTK icon theme, from Python.
    librsvg2-common python3-gi gir1.2-gtk-3.0
    dpkg-dev file lintian
    groff-base mandoc
    xvfb xauth x11-utils
    # The console program's check of the libraries it links.
    binutils
    # The shells whose completion of the programs is tested, each in the
    # real shell (bash is always there).
    zsh fish
    # The MIME database of the layer file type; the drag and drop tests
    # (QWindowSystemInterface); the window suites under a window manager.
    shared-mime-info
    qt6-base-private-dev
    openbox
    # The password box on a session's own accessibility bus, read with the
    # AT-SPI bindings screen readers use.
    dbus-bin dbus-daemon at-spi2-core gir1.2-atspi-2.0
    # The default program a desktop's lookup gives for each file type.
    xdg-utils
    # Nautilus' extension, loaded as Nautilus loads it: Debian's Python with
    # gi and the Nautilus module.
    python3-nautilus gir1.2-nautilus-4.0
    # setpriv, for runs as an unprivileged user: this script's own test, and
    # who may read an output.
    util-linux
    # A real FAT file system under FUSE, as on a USB stick, for the runs
    # killed there and the temporaries the next run removes.
    dosfstools fusefat fuse
)
# The Windows programs, cross-built and tested under Wine (scripts/test-windows):
# the compilers, Wine and its fonts, the host Qt tools and Debian's qt6-base
# source build (dpkg-dev unpacks it, ninja builds it), the installer,
# icoutils for the programs' icon and resources, and xmllint for their
# manifests. (CPack writes the zip itself.)
if [ -n "${VANTREL_WITH_WINDOWS:-}" ]; then
    vantrel_packages+=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
        wine64 fonts-wine
        qt6-base-dev-tools ninja-build dpkg-dev xz-utils
        nsis icoutils libxml2-utils
    )
fi
# A list of its own, for the script's test.
if [ -n "${VANTREL_PACKAGES:-}" ]; then
    read -r -a vantrel_packages <<<"$VANTREL_PACKAGES"
fi

vantrel_missing=()
for package in "${vantrel_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        vantrel_missing+=("$package")
    fi
done

if ((${#vantrel_missing[@]})); then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=(env)
    elif command -v sudo >/dev/null; then
        as_root=(sudo env)
    else
        echo "vantrel: missing packages: ${vantrel_missing[*]};" \
            "install them as root (apt-get install ${vantrel_missing[*]})" >&2
        # Sourced, this fails the script that sourced it; run, it exits.
        return 1 2>/dev/null || exit 1
    fi
    echo "Installing missing packages: ${vantrel_missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${vantrel_missing[@]}"
fi
