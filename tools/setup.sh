# Shared by run.sh, test.sh and the scripts in tools/: installs what a fresh Debian 12 machine lacks
# and keeps the build folders configured. Source it; do not run it.

# What each purpose needs from Debian. The build's configure step looks up every program a test or
# a build step runs and names the package of this list that provides it.
play_packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins fonts-liberation2 gettext)
test_packages=(libgtest-dev libbenchmark-dev clang-format libxcb1-dev libxtst-dev xvfb xauth xdotool
    x11-utils openbox at-spi2-core python3-pyatspi dbus-daemon g++-aarch64-linux-gnu qemu-user)
package_check_packages=(desktop-file-utils appstream lintian dpkg-dev file man-db)
web_packages=(emscripten node-acorn nodejs chromium chromium-driver python3 brotli)
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine wixl
    msitools locales)
declare -A package_purpose=(
    [play]="playing"
    [test]="the tests"
    [package_check]="checking the installed files and the Debian package"
    [web]="the browser version and its test"
    [windows]="the Windows program, its installer and its tests under Wine"
)

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# ensure_packages <purpose>...: installs the packages of those purposes (play, test,
# package_check, web, windows) that dpkg does not list as installed, after one line that names
# them and what they are for; a second call installs nothing.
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
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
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

# configure <folder> <cmake configure arguments>...: configures a build folder, every run (quick
# once done), showing configure's own messages when it fails. A folder is cleared and configured
# anew only when its cache cannot be used: unreadable, or made for another source folder or
# generator. Any other failure, a mistake in a CMakeLists.txt say, stops with configure's error
# and keeps what was built.
configure() {
    local folder=$1
    shift
    local log
    log=$(mktemp)
    if "$@" >"$log" 2>&1; then
        rm -f "$log"
        return 0
    fi
    if [ -f "$folder/CMakeCache.txt" ] && grep -qE \
        'CMakeCache.txt directory .* is different|does not match the source .* used to generate cache|Does not match the (generator|platform|toolset) used previously|could not (load|read) cache|Parse error in cache file' \
        "$log"; then
        echo "The cache of $folder cannot be used here; configuring that build folder afresh."
        rm -f "$log"
        rm -rf "${folder:?}"
        "$@"
        return
    fi
    cat "$log" >&2
    rm -f "$log"
    echo "Configuring $folder failed (the messages above say why)." >&2
    return 1
}

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
