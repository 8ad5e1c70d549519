#pragma once

#include <QtTest>

namespace tavrin::test {

// Under CI=true a skipped test hides what it was meant to prove, so a skip counts as a failure.
bool skipsAreFailures();

} // namespace tavrin::test

// QSKIP for a fixture this machine cannot provide; under CI=true the test fails instead.
#define TAVRIN_SKIP_UNLESS_CI(message)                                                                                 \
    do {                                                                                                               \
        if (tavrin::test::skipsAreFailures())                                                                          \
            QFAIL(message " (a skip is a failure under CI=true)");                                                     \
        QSKIP(message);                                                                                                \
    } while (false)
