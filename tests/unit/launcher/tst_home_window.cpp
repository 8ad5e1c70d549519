#include "home_window.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

class TestHomeWindow : public QObject
{
    Q_OBJECT

private slots:
    void titleSizeAndNoBars()
    {
        HomeWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("TAVRIN Meridel 1.0"));
        QCOMPARE(window.size(), QSize(1680, 940));
        QCOMPARE(window.minimumSize(), QSize(1280, 820));
        window.resize(800, 600);
        QCOMPARE(window.size(), QSize(1280, 820));
        QVERIFY(!window.menuWidget());
        QVERIFY(window.findChildren<QMenuBar *>().isEmpty());
        QVERIFY(window.findChildren<QToolBar *>().isEmpty());
        QVERIFY(window.findChildren<QStatusBar *>().isEmpty());
        QVERIFY(window.centralWidget());
    }

    void slotsOfTheMetaObject()
    {
        const QMetaObject &meta = HomeWindow::staticMetaObject;
        QCOMPARE(meta.methodCount() - meta.methodOffset(), 3);
        QCOMPARE(meta.method(meta.methodOffset()).methodSignature(), QByteArray("onTileClicked(QString)"));
        QCOMPARE(meta.method(meta.methodOffset() + 1).methodSignature(), QByteArray("onSidebarAction(QString)"));
        QCOMPARE(meta.method(meta.methodOffset() + 2).methodSignature(), QByteArray("onQuickAction(QString)"));
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            QCOMPARE(meta.method(i).access(), QMetaMethod::Private);
    }
};

QTEST_MAIN(TestHomeWindow)
#include "tst_home_window.moc"
