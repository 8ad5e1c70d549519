# Sourced by run-tests.sh and by its own test. Every tier named must have tests: a tier that
# configures to nothing would otherwise pass. A set-up step (label "fixture") is no test.
check_tiers() { # build folder, tiers
    folder=$1 tiers_ok=0
    shift
    for tier in "$@"; do
        count=$(ctest --test-dir "$folder" -N -L "^$tier\$" -LE '^fixture$' | sed -n 's/^Total Tests: //p')
        if [ "${count:-0}" -eq 0 ]; then
            echo "run-tests: the $tier tier has no tests in $folder" >&2
            tiers_ok=1
        else
            echo "run-tests: $tier tier: $count tests"
        fi
    done
    return $tiers_ok
}
