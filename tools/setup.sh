# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks and keeps the build
# folders configured. Source it; do not run it.

# What building and starting the game needs, and what the tests need besides.
game_packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins fonts-liberation2)
test_packages=(libgtest-dev libbenchmark-dev libxcb1-dev xvfb xauth xdotool x11-utils)

# ensure_packages <package>...: installs those that dpkg does not list as installed; a second
# call installs nothing.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# configure <preset> <folder>: configures the preset's build folder, every run (quick once done).
# A folder that a failed or interrupted first configure left broken is cleared and configured anew.
configure() {
    local preset=$1 folder=$2
    if ! cmake --preset "$preset" >/dev/null 2>&1; then
        echo "Configuring $folder failed; starting that build folder afresh."
        rm -rf "${folder:?}"
        cmake --preset "$preset"
    fi
}

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
