# The browser version's tools: installs the browser tests' node modules and lets emcc find its
# JavaScript parser. Sourced by run.sh --web and test.sh; do not run it.

# A node from elsewhere brings its own npm; Debian's node needs Debian's.
command -v npm >/dev/null || web_packages+=(npm)

# Installs the test's node modules from tests/web/package-lock.json when they are missing or the
# lock file changed since npm last installed them (npm keeps its record in node_modules).
ensure_web_test_modules() {
    local installed=tests/web/node_modules/.package-lock.json
    if [ ! -f "$installed" ] || [ tests/web/package-lock.json -nt "$installed" ]; then
        echo "Installing node modules for the browser tests (tests/web/package-lock.json)"
        (cd tests/web && npm ci --no-audit --no-fund)
    fi
}

# emcc parses JavaScript with Debian's acorn; a node that is not Debian's finds it only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
