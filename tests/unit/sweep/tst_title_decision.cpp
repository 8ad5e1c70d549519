/*
 * Tests decideWindow, which turns a TopWindow snapshot and the set of handles already raised into
 * a WindowAction: close, a new title, and whether to raise. decide fixes the window as
 * engine-owned on the suite's profile and varies visibility, title, the start-centre class flag
 * and the raised set. ownerProfileAndMark varies ownership, profile and the raised mark instead.
 * The rows show that closing excludes renaming and raising, that every engine name anywhere in a
 * title is rebranded, and that a raise happens at most once per handle. kUnchanged lets an absent
 * new title be compared as a string.
 */
#include "title_decision.h"

#include <QtTest>

using namespace tavrin;
using platform::TopWindow;
using platform::WindowAction;

namespace {

// Two distinct handles whose identity alone matters: kWindow is the window under test, and
// kOtherWindow is some other window in the raised set.
constexpr platform::WindowHandle kWindow = 0x2a00007;
constexpr platform::WindowHandle kOtherWindow = 0x2a00042;

// Sentinel for "the title is left as it is".
const QString kUnchanged = QStringLiteral("<unchanged>");

// Filler of 'x', one UTF-16 unit per character, so a filler length counts title units directly.
QString longFiller(int units)
{
    return QString(units, QLatin1Char('x'));
}

} // namespace

class TestTitleDecision : public QObject
{
    Q_OBJECT

private slots:
    // appNames lists seven engine names in a fixed order, and brandedName swaps the leading
    // "LibreOffice" for "Tavrin", e.g. "LibreOffice Calc" becomes "Tavrin Calc".
    void appNamesInOrderWithBrandedNames()
    {
        const QStringList expected{QStringLiteral("LibreOffice Writer"), QStringLiteral("LibreOffice Calc"),
                                   QStringLiteral("LibreOffice Impress"), QStringLiteral("LibreOffice Base"),
                                   QStringLiteral("LibreOffice Draw"), QStringLiteral("LibreOffice Math"),
                                   QStringLiteral("LibreOffice Start Center")};
        QStringList names, branded;
        // Each name is a u16string_view and is copied into a std::u16string, because
        // QString::fromStdU16String takes a string.
        for (const std::u16string_view name : appNames()) {
            names << QString::fromStdU16String(std::u16string(name));
            branded << QString::fromStdU16String(brandedName(name));
        }
        QCOMPARE(names, expected);
        QCOMPARE(branded, QStringList({QStringLiteral("Tavrin Writer"), QStringLiteral("Tavrin Calc"),
                                       QStringLiteral("Tavrin Impress"), QStringLiteral("Tavrin Base"),
                                       QStringLiteral("Tavrin Draw"), QStringLiteral("Tavrin Math"),
                                       QStringLiteral("Tavrin Start Center")}));
    }

    void decide_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("startCentre");  // recognised by the window source as the start centre
        QTest::addColumn<QList<qulonglong>>("raisedBefore");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<bool>("raise");

        const QList<qulonglong> none;
        // self puts the window's own handle in the raised set, which suppresses its raise; other
        // holds a different handle, which does not.
        const QList<qulonglong> self{kWindow};
        const QList<qulonglong> other{kOtherWindow};
        const QString writer = QStringLiteral("Untitled 1 - LibreOffice Writer");

        // The engine name is replaced, and the window is raised because its handle is not yet in
        // the set.
        QTest::newRow("writer window") << true << writer << false << none << false
                                       << QStringLiteral("Untitled 1 - Tavrin Writer") << true;
        QTest::newRow("bare component name") << true << QStringLiteral("LibreOffice Calc") << false << none << false
                                             << QStringLiteral("Tavrin Calc") << true;
        // Every engine name in the title is replaced, not just the first or last one.
        QTest::newRow("two names, list order") << true << QStringLiteral("Report - LibreOffice Draw - LibreOffice Calc")
                                               << false << none << false
                                               << QStringLiteral("Report - Tavrin Draw - Tavrin Calc") << true;
        // A repeated name is replaced at each occurrence.
        QTest::newRow("same name twice") << true << QStringLiteral("LibreOffice Math, LibreOffice Math") << false << none
                                         << false << QStringLiteral("Tavrin Math, Tavrin Math") << true;
        QTest::newRow("impress") << true << QStringLiteral("Deck.odp - LibreOffice Impress") << false << none << false
                                 << QStringLiteral("Deck.odp - Tavrin Impress") << true;
        QTest::newRow("base") << true << QStringLiteral("db.odb - LibreOffice Base") << false << none << false
                              << QStringLiteral("db.odb - Tavrin Base") << true;
        // Matching is by substring: a name inside a longer title is replaced wherever it sits.
        QTest::newRow("name inside a longer title") << true << QStringLiteral("Notes on LibreOffice Writer - Editor")
                                                  << false << none << false
                                                  << QStringLiteral("Notes on Tavrin Writer - Editor") << true;
        // Raising is tracked per handle, so another window's entry in the set does not stop this
        // raise.
        QTest::newRow("raised by another handle") << true << writer << false << other << false
                                                  << QStringLiteral("Untitled 1 - Tavrin Writer") << true;

        // Raise once per handle; a title that comes back is rebranded again without a raise.
        QTest::newRow("engine title back, already raised") << true << writer << false << self << false
                                                           << QStringLiteral("Untitled 1 - Tavrin Writer") << false;
        // Already branded and already raised: no action at all.
        QTest::newRow("rebranded, already raised") << true << QStringLiteral("Untitled 1 - Tavrin Writer") << false
                                                   << self << false << kUnchanged << false;

        // Closing: exact titles, the start centre's prefix, and the start centre known by its class.
        QTest::newRow("select a template") << true << QStringLiteral("Select a Template") << false << none << true
                                           << kUnchanged << false;
        QTest::newRow("template manager") << true << QStringLiteral("Template Manager") << false << none << true
                                          << kUnchanged << false;
        // Only the exact title closes; this longer one holds no engine name either, so it gets
        // nothing.
        QTest::newRow("template manager, longer") << true << QStringLiteral("Template Manager - Examples") << false
                                                  << none << false << kUnchanged << false;
        // A trailing space or a different case breaks the exact match, and the window is left
        // alone.
        QTest::newRow("select a template, trailing space") << true << QStringLiteral("Select a Template ") << false
                                                           << none << false << kUnchanged << false;
        QTest::newRow("select a template, other case") << true << QStringLiteral("Select a template") << false << none
                                                       << false << kUnchanged << false;
        QTest::newRow("start center") << true << QStringLiteral("LibreOffice Start Center") << false << none << true
                                      << kUnchanged << false;
        // A title that starts with the start-centre name is closed, even though its handle is
        // already in the raised set.
        QTest::newRow("start center, prefix") << true << QStringLiteral("LibreOffice Start Center - Recent Documents")
                                              << false << self << true << kUnchanged << false;
        // The start-centre name later in a title does not close the window; it is only rebranded
        // and raised, like any engine name.
        QTest::newRow("start center later in the title") << true << QStringLiteral("Help - LibreOffice Start Center")
                                                         << false << none << false
                                                         << QStringLiteral("Help - Tavrin Start Center") << true;
        // The class flag alone closes the window, even when the title is just the product word.
        QTest::newRow("start centre by its class") << true << QStringLiteral("LibreOffice") << true << none << true
                                                   << kUnchanged << false;
        // A hidden window is not closed, even when the class identifies it as the start centre.
        QTest::newRow("start centre by its class, hidden") << false << QStringLiteral("LibreOffice") << true << none
                                                           << false << kUnchanged << false;
        // The already branded start-centre title closes too, so a window renamed by an earlier
        // pass still goes.
        QTest::newRow("branded start center") << true << QStringLiteral("Tavrin Start Center") << false << none << true
                                              << kUnchanged << false;
        QTest::newRow("branded start centre by its class") << true << QStringLiteral("Tavrin") << true << none << true
                                                           << kUnchanged << false;
        // The product name alone also titles the engine's message boxes: only the class tells.
        QTest::newRow("product name alone, no start centre class") << true << QStringLiteral("Tavrin") << false
                                                                   << none << false << kUnchanged << false;

        // Titles the engine already brands itself: kept, and the window is still raised once.
        QTest::newRow("branded writer window") << true << QStringLiteral("Untitled 1 - Tavrin Writer") << false << none
                                               << false << kUnchanged << true;
        // The same branded case with the handle already raised: nothing remains to do.
        QTest::newRow("branded calc window, raised before") << true << QStringLiteral("Book.ods - Tavrin Calc") << false
                                                            << self << false << kUnchanged << false;
        // Only the engine name is replaced; the part already branded is kept as it is.
        QTest::newRow("branded and engine names in one title")
            << true << QStringLiteral("Chart - Tavrin Impress - LibreOffice Calc") << false << none << false
            << QStringLiteral("Chart - Tavrin Impress - Tavrin Calc") << true;

        // Left alone.
        QTest::newRow("engine word alone") << true << QStringLiteral("LibreOffice") << false << none << false
                                           << kUnchanged << false;
        // Matching is case-sensitive: a lower-case title is not rebranded.
        QTest::newRow("lower case") << true << QStringLiteral("libreoffice writer") << false << none << false
                                    << kUnchanged << false;
        // Visibility comes first: a hidden window gets no rename, raise or close, whatever its
        // title.
        QTest::newRow("hidden engine window") << false << writer << false << none << false << kUnchanged << false;
        QTest::newRow("hidden template dialog") << false << QStringLiteral("Select a Template") << false << none
                                                << false << kUnchanged << false;
        // An empty title gives no action.
        QTest::newRow("no title") << true << QString() << false << none << false << kUnchanged << false;
        QTest::newRow("unrelated window") << true << QStringLiteral("Terminal") << false << none << false << kUnchanged
                                          << false;

        // Long titles are rewritten whole: nothing is cut at 511 units, no surrogate pair is split.
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units
        // 510 filler units put the pair at units 510 and 511, so cutting at 511 would keep only
        // its first half; the full title is expected back with only the name changed.
        QTest::newRow("surrogate pair across unit 511")
            << true << longFiller(510) + face + QStringLiteral(" - LibreOffice Writer") << false << none << false
            << longFiller(510) + face + QStringLiteral(" - Tavrin Writer") << true;
        // The 16-unit name spans units 500 to 515, across unit 511, and is still replaced whole.
        QTest::newRow("name across unit 511") << true << longFiller(500) + QStringLiteral("LibreOffice Calc") << false
                                              << none << false << longFiller(500) + QStringLiteral("Tavrin Calc")
                                              << true;
        // 2000 two-unit faces (4000 units), the 18-unit name with its spaces, then 960 more units;
        // the name is still found deep in the title.
        QTest::newRow("name in a 5000-unit title")
            << true << face.repeated(2000) + QStringLiteral(" LibreOffice Draw ") + face.repeated(480) << false << none
            << false << face.repeated(2000) + QStringLiteral(" Tavrin Draw ") + face.repeated(480) << true;
    }

    void decide()
    {
        QFETCH(bool, visible);
        QFETCH(QString, title);
        QFETCH(bool, startCentre);
        QFETCH(QList<qulonglong>, raisedBefore);
        QFETCH(bool, close);
        QFETCH(QString, newTitle);
        QFETCH(bool, raise);

        TopWindow window;
        window.handle = kWindow;
        window.visible = visible;
        window.title = title.toStdU16String();
        window.engineStartCentre = startCentre;
        // Owned by the engine and on the suite's profile, so only visibility, title, class and the
        // raised set decide each row.
        window.engineOwned = true;
        window.suiteProfile = true;
        RaisedOnceSet raised;
        // The table stores handles as qulonglong, and each one is cast back to the handle type to
        // seed the set.
        for (const qulonglong handle : raisedBefore)
            raised.insert(static_cast<platform::WindowHandle>(handle));

        const WindowAction action = decideWindow(window, raised);
        QCOMPARE(action.close, close);
        // An absent optional title is compared as kUnchanged, so a row can expect "no rename" as a
        // plain string.
        QCOMPARE(action.newTitle ? QString::fromStdU16String(*action.newTitle) : kUnchanged, newTitle);
        QCOMPARE(action.raise, raise);
        // isNothing is expected true exactly when the action neither closes, renames nor raises.
        QCOMPARE(action.isNothing(), !close && newTitle == kUnchanged && !raise);
    }

    // Only the engine's own windows on the suite's profile are touched; a window another sweep
    // raised is not raised again.
    void ownerProfileAndMark_data()
    {
        QTest::addColumn<bool>("engineOwned");
        QTest::addColumn<bool>("suiteProfile");
        QTest::addColumn<bool>("raisedMark");
        QTest::addColumn<bool>("startCentre");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<bool>("raise");
        const QString editor = QStringLiteral("Review of LibreOffice Writer.txt - Text Editor");
        const QString engineTitle = QStringLiteral("a.odt - LibreOffice Writer");
        const QString brandedTitle = QStringLiteral("a.odt - Tavrin Writer");
        // A window the engine does not own is left alone, even when its title contains an engine
        // name.
        QTest::newRow("foreign window, engine-like title")
            << false << false << false << false << editor << false << kUnchanged << false;
        QTest::newRow("foreign dialog titled like a template dialog")
            << false << false << false << false << QStringLiteral("Template Manager") << false << kUnchanged << false;
        QTest::newRow("foreign start-centre title")
            << false << false << false << false << QStringLiteral("LibreOffice Start Center") << false << kUnchanged
            << false;
        // A raised mark suppresses the raise but not the rename, even though the raised set passed
        // in is empty.
        QTest::newRow("engine window raised by another sweep")
            << true << true << true << false << engineTitle << false << brandedTitle << false;
        QTest::newRow("engine window, no mark") << true << true << false << false << engineTitle << false << brandedTitle
                                                << true;
        // On the suite's profile, the engine's template dialog is closed.
        QTest::newRow("engine template dialog")
            << true << true << false << false << QStringLiteral("Template Manager") << true << kUnchanged << false;

        // The user's own engine on another profile keeps its titles, dialogs and start centre.
        QTest::newRow("other profile, engine title")
            << true << false << false << false << engineTitle << false << kUnchanged << false;
        QTest::newRow("other profile, branded title")
            << true << false << false << false << brandedTitle << false << kUnchanged << false;
        // Nor is a template dialog on another profile closed.
        QTest::newRow("other profile, template dialog")
            << true << false << false << false << QStringLiteral("Select a Template") << false << kUnchanged << false;
        QTest::newRow("other profile, start center by title")
            << true << false << false << false << QStringLiteral("LibreOffice Start Center") << false << kUnchanged
            << false;
        QTest::newRow("other profile, start centre by its class")
            << true << false << false << true << QStringLiteral("LibreOffice") << false << kUnchanged << false;
        // On the suite's profile, the class flag closes the start centre even when its title is
        // just "Tavrin".
        QTest::newRow("own profile, start centre by its class")
            << true << true << false << true << QStringLiteral("Tavrin") << true << kUnchanged << false;
    }
    void ownerProfileAndMark()
    {
        QFETCH(bool, engineOwned);
        QFETCH(bool, suiteProfile);
        QFETCH(bool, raisedMark);
        QFETCH(bool, startCentre);
        QFETCH(QString, title);
        QFETCH(bool, close);
        QFETCH(QString, newTitle);
        QFETCH(bool, raise);
        TopWindow window;
        window.handle = kWindow;
        window.visible = true;
        window.title = title.toStdU16String();
        window.engineOwned = engineOwned;
        window.suiteProfile = suiteProfile;
        window.raisedMark = raisedMark;
        window.engineStartCentre = startCentre;
        // An empty raised set, so within this test only the window's own raised mark can suppress
        // a raise.
        const WindowAction action = decideWindow(window, RaisedOnceSet());
        QCOMPARE(action.close, close);
        QCOMPARE(action.newTitle ? QString::fromStdU16String(*action.newTitle) : kUnchanged, newTitle);
        QCOMPARE(action.raise, raise);
    }
};

QTEST_APPLESS_MAIN(TestTitleDecision)
#include "tst_title_decision.moc"
