#include "home_window.h"
#include "module_tile.h"
#include "launcher_app.h"
#include "modal_driver.h"
#include "plain_label.h"
#include "recent_store.h"
#include "suite_windows.h"
#include "temp_home.h"
#include "test_files.h"
#include "tile_button.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tavrin;

namespace {

// What a screen reader would say badly: an empty name, white space at either end or twice in a
// row, or a character that is not a letter, a digit, punctuation or a plain space (pictographs,
// arrows, line breaks, trade marks). Empty when the name is fine.
QString nameFault(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("no name");
    if (name != name.trimmed() || name.contains(QLatin1String("  ")))
        return QStringLiteral("padded");
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && !c.isPunct() && c != QLatin1Char(' '))
            return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QString();
}

// Every widget in `window` that the keyboard can reach, hidden ones too, with the name assistive
// technology reads for it, and the entries of the lists among them that can be chosen; one line
// per fault. Text that takes the focus only from a click, to be selected, is content, not a name.
QStringList nameFaults(QWidget *window)
{
    QStringList faults;
    auto check = [&faults](QAccessibleInterface *accessible, const QString &what) {
        const QString name = accessible->text(QAccessible::Name);
        const QString fault = nameFault(name);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3").arg(what, name, fault);
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    int focusable = 0;
    for (QWidget *widget : std::as_const(widgets)) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || (widget->isWindow() && widget != window))
            continue;
        ++focusable;
        const QString what = QString::fromLatin1(widget->metaObject()->className());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible) {
            faults << what + QStringLiteral(": no accessible interface");
            continue;
        }
        check(accessible, what);
        if (accessible->role() == QAccessible::List) {
            for (int i = 0; i < accessible->childCount(); ++i) {
                // A model still filling itself (the file dialog's) counts entries it cannot give yet.
                QAccessibleInterface *entry = accessible->child(i);
                if (entry && entry->state().selectable)
                    check(entry, what + QStringLiteral(" entry %1").arg(i));
            }
        }
    }
    if (focusable == 0)
        faults << QStringLiteral("nothing in the window takes the focus");
    return faults;
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        m_home = std::make_unique<test::TempHome>();
        // Two recent documents for the editions' recent lists.
        for (const char *name : {"Lesson Plan.docx", "Consent Form.docx"}) {
            const QString path = m_home->filePath(QStringLiteral("Documents/") + QLatin1String(name));
            QVERIFY(test::writeTestFile(path, "x"));
            QVERIFY(Tavrin::RecentStore::push(path));
        }
    }

    void cleanup() { test::cancelModalHandlers(); }

    void cleanupTestCase() { m_home.reset(); }

    void plainLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("plain");
        QTest::newRow("pictograph and padding") << "\u29D7  Recent Files" << "Recent Files";
        QTest::newRow("sign and line break") << "+\nNew" << "New";
        QTest::newRow("question mark ahead") << "?  Help" << "Help";
        QTest::newRow("padding and arrow behind")
            << QStringLiteral("Export to PDF") + QString(23, QLatin1Char(' ')) + QStringLiteral("\u203A")
            << "Export to PDF";
        QTest::newRow("closing bracket kept") << "\u2630 Open (PDF) \u203A" << "Open (PDF)";
        QTest::newRow("inner punctuation kept") << "\u2302 Fill & Sign" << "Fill & Sign";
        QTest::newRow("inner space runs made one") << "View All  Recent\tFiles" << "View All Recent Files";
        QTest::newRow("digits") << "\u2460 504 Plan 2" << "504 Plan 2";
        QTest::newRow("nothing but a pictograph") << "\u23FB" << "";
        QTest::newRow("empty") << "" << "";
    }

    void plainLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, plain);
        QCOMPARE(plainLabel(label), plain);
    }

    void nameFaultsAreFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fine");
        QTest::newRow("plain") << "Export to PDF" << true;
        QTest::newRow("punctuation") << "IEP / 504 Accommodations (Signed), Fill & Sign…" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("pictograph") << "\u29D7 Recent Files" << false;
        QTest::newRow("plus sign") << "+ New" << false;
        QTest::newRow("line break") << "+\nNew" << false;
        QTest::newRow("double space") << "Export to PDF  \u203A" << false;
        QTest::newRow("trailing space") << "Help " << false;
        QTest::newRow("trade mark") << "Tavrin Write\u2122" << false;
    }

    // The check the table below relies on finds what it must.
    void nameFaultsAreFound()
    {
        QFETCH(QString, name);
        QFETCH(bool, fine);
        QCOMPARE(nameFault(name).isEmpty(), fine);
    }

    void everyFocusableWidgetIsNamed_data()
    {
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (int i = 0; i < windows.size(); ++i) {
#ifdef Q_OS_WIN
            // On Windows the file dialogs are the system's, named by the system: Qt's own stand-in
            // (drawn only where native dialogs are off, as in these tests) names its combo boxes
            // by buddy labels it does not have there.
            if (windows.at(i).name.endsWith(QLatin1String(", open dialog")))
                continue;
#endif
            QTest::newRow(qPrintable(windows.at(i).name)) << i;
        }
    }

    // Every widget that takes the focus in every window of the suite has a name in plain words.
    void everyFocusableWidgetIsNamed()
    {
        QFETCH(int, row);
        QStringList faults;
        bool checked = false;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            faults = nameFaults(window);
            checked = true;
        });
        QVERIFY(checked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The home screen's tiles are named by their titles, in grid order.
    void tilesAreNamedByTheirTitles()
    {
        std::unique_ptr<HomeWindow> home(test::newHomeWindow());
        const QList<TileButton *> tiles = home->findChildren<TileButton *>();
        const QList<ModuleTile> expected = moduleTiles();
        QCOMPARE(tiles.size(), expected.size());
        for (int i = 0; i < tiles.size(); ++i) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tiles.at(i));
            QCOMPARE(accessible->text(QAccessible::Name), expected.at(i).title);
        }
    }

    // The logo is the home screen's one image, and it is named; the header's tagline is read
    // without its bullets.
    void logoAndTaglineAreNamed()
    {
        std::unique_ptr<HomeWindow> home(test::newHomeWindow());
        QStringList images;
        for (QLabel *label : home->findChildren<QLabel *>()) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
            if (accessible->role() == QAccessible::Graphic)
                images << accessible->text(QAccessible::Name);
            if (label->text().startsWith(QLatin1String("Create  \u2022")))
                QCOMPARE(accessible->text(QAccessible::Name),
                         QStringLiteral("Create, Edit, Dictate, Record, Fill & Sign, Print, Export"));
        }
        QCOMPARE(images, QStringList{QStringLiteral("TAVRIN Meridel logo")});
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
