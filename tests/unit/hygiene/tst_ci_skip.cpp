/*
 * Checks, row by row, that runsUnderCi judges a CI value as the table expects, and that
 * skipsAreFailures gives the same answer once that value is the real CI variable.
 */
#include "ci_skip.h"

#include <QtTest>

using namespace tavrin::test;

// Which values of CI make a skipped fixture a failure: every CI service's, not only "true".
class TestCiSkip : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ci");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("a service's name") << "woodpecker" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("unset") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("no") << "no" << false;
    }
    void values()
    {
        QFETCH(QString, value);
        QFETCH(bool, ci);
        QCOMPARE(runsUnderCi(value), ci);
        // The variable is saved together with whether it was set at all, so restoring brings back
        // an unset variable rather than an empty one. The check waits until after the restore, so
        // a failing row cannot leave CI changed.
        const QByteArray saved = qgetenv("CI");
        const bool wasSet = qEnvironmentVariableIsSet("CI");
        qputenv("CI", value.toUtf8());
        const bool failures = skipsAreFailures();
        if (wasSet)
            qputenv("CI", saved);
        else
            qunsetenv("CI");
        QCOMPARE(failures, ci);
    }
};

QTEST_GUILESS_MAIN(TestCiSkip)
#include "tst_ci_skip.moc"
