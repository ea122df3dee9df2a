# Shared by the script tests; source it. Counts failed checks and ends the test with their number.

failures=0

# fail <what went wrong>: reports one failed check.
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# finish <what was tested>: prints how many checks failed and exits with 1 if any did.
finish() {
    echo "$1: $failures failed"
    [ "$failures" -eq 0 ]
    exit
}
