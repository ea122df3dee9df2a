# Shared by run.sh, test.sh and the scripts in tools/: installs what a fresh Debian 12 machine lacks
# and tells when a build folder must be configured afresh. Source it; do not run it.

# What each purpose needs from Debian. The build's configure step looks up every program a build
# step or a tier of tests that is on runs and names the package of this list that provides it.
play_packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins fonts-liberation2 gettext)
test_packages=(libgtest-dev libbenchmark-dev clang-format libxcb1-dev libxtst-dev xvfb xauth xdotool
    x11-utils openbox at-spi2-core python3-pyatspi dbus-daemon weston qt6-wayland)
package_check_packages=(desktop-file-utils appstream lintian dpkg-dev file man-db)
web_packages=(emscripten node-acorn nodejs chromium chromium-driver python3 brotli)
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine wixl
    msitools locales)
# The arm64 package: Debian's cross compiler and Qt's arm64 packages beside the build machine's
# (Multi-Arch "same"; moc, rcc and uic stay the build machine's), and qemu-user, which runs the
# arm64 programs: make_icon at build time, the unit tests and one start of the program.
arm64_packages=(g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 qt6-qpa-plugins:arm64
    libgtest-dev:arm64 libx11-dev:arm64 libxtst-dev:arm64 libxcb1-dev:arm64)
declare -A package_purpose=(
    [play]="playing"
    [test]="the tests"
    [package_check]="checking the installed files and the Debian package"
    [web]="the browser version and its test"
    [windows]="the Windows program, its installer and its tests under Wine"
    [arm64]="the arm64 package and its tests under qemu-user"
)

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# ensure_packages <purpose>...: installs the packages of those purposes (play, test,
# package_check, web, windows, arm64) that dpkg does not list as installed, after one line that
# names them and what they are for; a second call installs nothing. A package named with an
# architecture (name:arm64) has dpkg take that architecture first.
ensure_packages() {
    local missing=() reasons=() purpose p
    for purpose in "$@"; do
        local -n wanted="${purpose}_packages"
        local lacking=()
        for p in "${wanted[@]}"; do
            package_installed "$p" || lacking+=("$p")
        done
        if [ ${#lacking[@]} -gt 0 ]; then
            missing+=("${lacking[@]}")
            reasons+=("for ${package_purpose[$purpose]}: ${lacking[*]}")
        fi
        unset -n wanted
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local line="Installing Debian packages" reason
    for reason in "${reasons[@]}"; do line+=" ${reason};"; done
    echo "${line%;}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    finish_interrupted_install "$sudo"
    add_foreign_architectures "$sudo" "${missing[@]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# add_foreign_architectures <sudo or empty> <package>...: the architectures that packages named
# name:architecture are of, added to dpkg's when it lacks them (before apt-get update, which then
# fetches their lists).
add_foreign_architectures() {
    local sudo=$1 p architecture
    shift
    for p in "$@"; do
        [[ $p == *:* ]] || continue
        architecture=${p##*:}
        [ "$architecture" = "$(dpkg --print-architecture)" ] && continue
        dpkg --print-foreign-architectures | grep -qx "$architecture" && continue
        echo "Adding the architecture $architecture to dpkg's"
        $sudo dpkg --add-architecture "$architecture"
    done
}

# ensure_locales <language_REGION>...: makes the UTF-8 locales that the tests run Wine under. Wine
# takes the user's language from the locale, and one that does not exist falls back to English:
# the Russian checks need ru_RU.UTF-8, the other languages' their own.
ensure_locales() {
    local sudo="" name
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    for name in "$@"; do
        locale -a 2>/dev/null | grep -qix "${name}.utf8" && continue
        echo "Making the locale ${name}.UTF-8 (localedef)"
        $sudo localedef -i "$name" -f UTF-8 "${name}.UTF-8"
    done
}

# finish_interrupted_install <sudo or empty>: an install that was cut short (a closed terminal, a
# machine that stopped) leaves packages unpacked or half installed, and apt then refuses every
# install until dpkg has finished them. Packages that only need configuring are configured here;
# half-installed ones are still listed as missing, and the install that follows unpacks them again.
finish_interrupted_install() {
    local sudo=$1
    [ -z "$($sudo dpkg --audit 2>/dev/null)" ] && return 0
    echo "An earlier install of Debian packages was interrupted; finishing it first."
    $sudo env DEBIAN_FRONTEND=noninteractive dpkg --configure -a || true
}

# fresh_unless_usable <build folder> [<source folder>]: prints --fresh, for a configure or a
# workflow, unless the build folder has a cache that CMake can use for the source folder (the
# current one unless named): one made for it, with the generator this run uses. A build folder
# copied or moved with its clone, or made with another generator, so starts its cache anew (cmake
# --fresh); a cache that can be used is kept, and a configure that fails shows CMake's own error.
fresh_unless_usable() {
    local cache=$1/CMakeCache.txt source
    source=$(cd "${2:-.}" && pwd -P)
    [ -f "$cache" ] &&
        grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$source" "$cache" &&
        grep -qxF "CMAKE_GENERATOR:INTERNAL=${CMAKE_GENERATOR:-Unix Makefiles}" "$cache" ||
        echo --fresh
}

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
