/*
 * Grabs the home window as drawn and feeds it to homeShotFaults, first untouched and then after
 * each edit that should break it. A row's fault text must appear somewhere in the reported faults,
 * and an empty one requires no faults at all. Each row makes its own TempHome and grabs a fresh
 * window.
 */
#include "home_shot_check.h"
#include "home_window.h"
#include "temp_home.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The checker that the test command runs on the run command's screenshot: it accepts the home
// window as drawn, and each way a picture can be wrong makes it name the fault.
class TestHomeShotCheck : public QObject
{
    Q_OBJECT

private:
    static QImage homeWindowPicture()
    {
        HomeWindow window;
        window.show();
        // Converting to RGB32 gives every row one opaque pixel format, whatever format the grab
        // returns.
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void faults_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("fault"); // empty: no fault
        QTest::newRow("as drawn") << "none" << "";
        QTest::newRow("blank") << "blank" << "nearly blank";
        QTest::newRow("too small") << "small" << "smaller than the home window";
        QTest::newRow("tiles mirrored") << "mirror" << "TAVRIN Writer is not in the left column";
        QTest::newRow("rows swapped") << "rows" << "TAVRIN Presentation is not below TAVRIN Writer";
        QTest::newRow("Writer tile covered") << "cover" << "TAVRIN Writer: its colours";
        QTest::newRow("header recoloured") << "header" << "the header's middle is";
    }
    void faults()
    {
        QFETCH(QString, change);
        QFETCH(QString, fault);
        tavrin::test::TempHome home;
        QImage shot = homeWindowPicture();
        // The edits below use fixed coordinates, so they only hit the intended areas at exactly
        // this size.
        QCOMPARE(shot.size(), QSize(1680, 940));
        if (change == QLatin1String("blank")) {
            shot.fill(QColor(0x05, 0x09, 0x0F));
        } else if (change == QLatin1String("small")) {
            shot = shot.copy(0, 0, 1000, 700);
        } else if (change == QLatin1String("mirror")) {
            shot = shot.mirrored(true, false);
        } else if (change == QLatin1String("rows")) {
            // The grid's two rows trade places: the top half of the centre column moves down.
            const QRect top(240, 140, 1100, 242), bottom(240, 382, 1100, 242);
            // Both halves are copied before painting, or the second drawImage would copy the
            // already overwritten top; the areas adjoin, since 140 + 242 = 382.
            const QImage upper = shot.copy(top), lower = shot.copy(bottom);
            QPainter painter(&shot);
            painter.drawImage(top.topLeft(), lower);
            painter.drawImage(bottom.topLeft(), upper);
        } else if (change == QLatin1String("cover")) {
            QPainter(&shot).fillRect(QRect(240, 112, 550, 300), QColor(0x80, 0x80, 0x80));
        } else if (change == QLatin1String("header")) {
            QPainter(&shot).fillRect(QRect(0, 0, 1680, 100), Qt::white);
        }

        const QStringList faults = tavrin::test::homeShotFaults(shot);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // A substring match lets a row give just the start of a longer message, such as
            // "TAVRIN Writer: its colours".
            QVERIFY2(faults.join(QLatin1Char('\n')).contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_MAIN(TestHomeShotCheck)
#include "tst_home_shot_check.moc"
