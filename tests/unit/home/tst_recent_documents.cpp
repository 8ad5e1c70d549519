#include "recent_documents.h"
#include "recent_store.h"

#include "event_timeout.h"
#include "temp_home.h"
#include "test_files.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A folder on a hung mount: looking at anything under it blocks until the test lets it go.
struct HungMount
{
    QString folder;
    QSemaphore release;
    std::atomic<int> looks{0};
    std::atomic<bool> answers{false};
};

} // namespace

class TestRecentDocuments : public QObject
{
    Q_OBJECT

private slots:
    // The list is read whatever the files do: a file that does not answer in time is shown as
    // "not reachable" (neither missing nor dated), and the others as they are.
    void hungPathIsNotReachable_data()
    {
        QTest::addColumn<QStringList>("names");   // "hung/..." lies on the hung mount, "gone..." is missing
        // Per row as shown: "date", "" (missing) or "not reachable"; dated rows first, the others in store order.
        QTest::addColumn<QStringList>("modified");
        QTest::newRow("one hung among present and missing")
            << QStringList{"a.docx", "hung/b.docx", "gone.odt"} << QStringList{"date", "not reachable", ""};
        QTest::newRow("only hung ones") << QStringList{"hung/x.xlsx", "hung/y.pptx"}
                                        << QStringList{"not reachable", "not reachable"};
        QTest::newRow("nothing hung") << QStringList{"a.docx", "gone.odt"} << QStringList{"date", ""};
    }
    void hungPathIsNotReachable()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, modified);
        TempHome home;
        const auto hung = std::make_shared<HungMount>();
        hung->folder = home.filePath(QStringLiteral("hung"));
        QStringList paths;
        for (const QString &name : names) {
            paths << home.filePath(name);
            if (!name.startsWith(QLatin1String("gone")))
                QVERIFY(writeTestFile(paths.last(), "document"));
        }
        const QString store = home.filePath(QStringLiteral("store/tavrin-suite.ini"));
        for (auto it = paths.crbegin(); it != paths.crend(); ++it)
            QVERIFY(Tavrin::RecentStore::push(store, *it));
        const RecentFileProbe probe = [hung](const QString &path) {
            if (path.startsWith(hung->folder + QLatin1Char('/')) && !hung->answers) {
                ++hung->looks;
                hung->release.acquire();
            }
            return probeRecentFile(path);
        };

        const QList<RecentRow> rows = recentRows(readRecentDocuments({{store, QStringLiteral("TavrinWrite.exe")}}, 200, probe));
        QCOMPARE(rows.size(), names.size());
        QStringList shown;
        for (const RecentRow &row : rows) {
            shown << (row.modified.isEmpty() || row.modified == notReachableText() ? row.modified : QStringLiteral("date"));
            QCOMPARE(row.unreachable, row.path.startsWith(hung->folder));
            QCOMPARE(row.missing, QFileInfo(row.path).fileName().startsWith(QLatin1String("gone")));
        }
        QCOMPARE(shown, modified);

        // Looked at again while the first looks still hang: they are not asked twice.
        const int looks = hung->looks;
        const QList<RecentRow> again = recentRows(readRecentDocuments({{store, QString()}}, 200, probe));
        QCOMPARE(again.size(), names.size());
        QCOMPARE(hung->looks.load(), looks);
        // Once the mount answers, so do its files.
        hung->answers = true;
        hung->release.release(looks);
        QList<RecentRow> answered;
        QTRY_VERIFY_WITH_TIMEOUT(
            (answered = recentRows(readRecentDocuments({{store, QString()}}, kEventTimeoutMs, probe)),
             std::none_of(answered.cbegin(), answered.cend(), [](const RecentRow &row) { return row.unreachable; })),
            kEventTimeoutMs);
    }
};

QTEST_GUILESS_MAIN(TestRecentDocuments)
#include "tst_recent_documents.moc"
