# The browser version: installs its tools, builds the static site and serves it. Sourced by
# run.sh --web and by the browser test; do not run it.

web_packages=(emscripten node-acorn chromium chromium-driver)

# Installs the Debian packages the browser build and its test need, and the test's node modules
# from tests/web/package-lock.json; a second call installs nothing.
ensure_web_packages() {
    local missing=()
    local p
    for p in "${web_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    # A node from elsewhere brings its own npm.
    command -v npm >/dev/null || missing+=(npm)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
    fi
    if [ ! -d tests/web/node_modules/puppeteer-core ]; then
        (cd tests/web && npm ci --no-audit --no-fund)
    fi
}

# emcc parses JavaScript with Debian's acorn; a node that is not Debian's finds it only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# build_site <build folder>: configures the folder once for the browser and builds the site into
# <build folder>/site.
build_site() {
    local dir=$1
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    fi
    cmake --build "$dir" -j 2 --target site
}

# serve_site <folder> <port>: serves the folder on 127.0.0.1 until Ctrl-C.
serve_site() {
    python3 tools/serve_site.py "$1" "$2"
}
