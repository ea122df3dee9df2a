# The browser version: installs its tools, builds the static site and serves it. Sourced by
# run.sh --web and by the browser test; do not run it.

web_packages=(emscripten node-acorn chromium chromium-driver)

# Installs the Debian packages the browser build and its test need, and the test's node modules
# from tests/web/package-lock.json; a second call installs nothing. Needs tools/setup.sh.
ensure_web_packages() {
    ensure_packages "${web_packages[@]}"
    # A node from elsewhere brings its own npm; Debian's node needs Debian's.
    command -v npm >/dev/null || ensure_packages npm
    if [ ! -d tests/web/node_modules/puppeteer-core ]; then
        (cd tests/web && npm ci --no-audit --no-fund)
    fi
}

# emcc parses JavaScript with Debian's acorn; a node that is not Debian's finds it only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# build_site <build folder>: configures the folder for the browser (every run, quick once done;
# a folder a failed first configure left broken is started afresh) and builds the site into
# <build folder>/site.
build_site() {
    local dir=$1
    if ! emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null 2>&1; then
        rm -rf "${dir:?}"
        emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    fi
    cmake --build "$dir" -j "$(nproc)" --target site
}

# serve_site <folder> <port>: serves the folder on 127.0.0.1 until Ctrl-C.
serve_site() {
    python3 tools/serve_site.py "$1" "$2"
}
