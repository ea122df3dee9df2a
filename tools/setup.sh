# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks, then configures and
# builds one build folder. Source it; do not run it.

cube_packages=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-qpa-plugins
               libxcb1-dev fonts-dejavu-core xvfb xauth xdotool x11-utils)

# Installs the packages that dpkg does not list as installed; a second call installs nothing.
ensure_packages() {
    local missing=()
    local p
    for p in "${cube_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# build_tree <folder> [cmake options...]: configures the folder once, then builds incrementally.
build_tree() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" "$@"
    fi
    cmake --build "$dir" -j "$(nproc)"
}
