#pragma once

#include <QApplication>
#include <QtTest>

// A test main for launcher tests: the launcher's application and organization names are set
// before the first test runs, so that its data folder (log, engine profile) is the real one's,
// under the test's temporary home.
#define TAVRIN_LAUNCHER_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        QCoreApplication::setApplicationName(QStringLiteral("TAVRIN Meridel"));                    \
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
