#pragma once

#include <QtTest>

namespace tavrin::test {

// Whether a value of the CI variable means a CI run: any value but empty, "false", "0" or "no".
bool runsUnderCi(const QString &value);

// Under CI a skipped test hides what it was meant to prove, so a skip counts as a failure.
bool skipsAreFailures();

} // namespace tavrin::test

// QSKIP for a fixture this machine cannot provide; under CI (CI=true, CI=1, ...) the test fails instead.
#define TAVRIN_SKIP_UNLESS_CI(message)                                                                                 \
    do {                                                                                                               \
        if (tavrin::test::skipsAreFailures())                                                                          \
            QFAIL(message " (a skip is a failure under CI)");                                                     \
        QSKIP(message);                                                                                                \
    } while (false)
