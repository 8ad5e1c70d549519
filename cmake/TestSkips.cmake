# What a Qt Test program prints when it skips before any test ran (a QSKIP in initTestCase): CTest
# then reports the program as skipped, not as passed.
set(TAVRIN_SKIPPED_TEST_PATTERN "SKIP   : [A-Za-z0-9_]+::initTestCase\\(\\)")
