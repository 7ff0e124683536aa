# Installs the Debian packages that building, testing and running need,
# when any of them is missing. Sourced by scripts/test and scripts/run.
vantrel_packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-qpa-plugins
    libbenchmark-dev
    fonts-dejavu-core
    groff-base binutils
)

vantrel_missing=()
for package in "${vantrel_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        vantrel_missing+=("$package")
    fi
done

if ((${#vantrel_missing[@]})); then
    echo "Installing missing packages: ${vantrel_missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        as_root=(env)
    else
        as_root=(sudo env)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${vantrel_missing[@]}"
fi
