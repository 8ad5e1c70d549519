/*
 * Qt Test cases for RecentStore, which keeps each edition's list of recent document paths in an
 * INI file under the application data folder, and for RecentStoreWriter, which hands a push to a
 * worker and reports the outcome by signals. init gives every test a fresh TempHome, and the
 * organization and application names it sets decide which folder the store lives in. Tests that
 * switch the application name to act as another program or edition switch it back before they
 * return. Helpers write lists through QSettings or as raw bytes to model hand-edited or damaged
 * files, and the tests then read them back through RecentStore::load. The lock tests hold the
 * store's .recent-lock file with QLockFile so that changes must wait, and concurrentWriters starts
 * helper processes to check that pushes made at the same moment lose nothing.
 */
#include "recent_store.h"
#include "recent_store_writer.h"

#include "ci_skip.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "unwritable_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Tavrin;
using tavrin::test::TempHome;

namespace {

// Builds count paths from prefix1.docx to prefixN.docx, counting from 1; numbered("/d/", 3) gives
// /d/1.docx, /d/2.docx, /d/3.docx. The tests use it to fill the store up to its limit and past it.
QStringList numbered(const QString &prefix, int count)
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << QStringLiteral("%1%2.docx").arg(prefix).arg(i);
    return paths;
}

// Writes the list straight through QSettings at the store's path, bypassing RecentStore, so a test
// can start from any content, including more entries than RecentStore keeps. sync flushes it to
// disk before RecentStore reads the file.
void writeList(const QStringList &paths)
{
    QSettings settings(RecentStore::settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("recent/paths"), paths);
    settings.sync();
}

// Returns the raw file content, or an empty array when the file can't be opened, as when it is
// missing or its path is a folder.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file with exact bytes to model a damaged store. A failed open records a test
// failure but returns from this helper only, so the calling test carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestRecentStore : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can make a new one before each test function and cleanup can
    // destroy it afterwards.
    std::unique_ptr<TempHome> m_home;

private slots:
    // Runs before each test function. A fresh TempHome means every test starts with no store, and
    // the names set below are what place AppDataLocation under it.
    void init()
    {
        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
    }
    void cleanup() { m_home.reset(); }

    void fileLocation()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(folder.startsWith(m_home->path()));
        QVERIFY(folder.endsWith(QStringLiteral("/Corvane Systems/Tavrin Write")));
        // The folder doesn't exist yet; the settingsPath call below is what creates it, as the
        // check after it shows.
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(RecentStore::settingsPath(), folder + QStringLiteral("/tavrin-suite.ini"));
        QVERIFY(QFileInfo(folder).isDir());

        // Another program of the suite (the home screen) finds the edition's store by its name.
        QCOMPARE(RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), RecentStore::settingsPath());
        // Acting as a different program, the path to Tavrin Write's store stays the same, and
        // asking for it doesn't create the asking program's own data folder.
        QCoreApplication::setApplicationName(QStringLiteral("TAVRIN Meridel"));
        QCOMPARE(RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), folder + QStringLiteral("/tavrin-suite.ini"));
        QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
    }

    // The same list, reached through its file from another program: what one writes the other reads.
    void storeOfAnotherProgram()
    {
        RecentStore::push(QStringLiteral("/docs/mine.docx"));
        QCoreApplication::setApplicationName(QStringLiteral("TAVRIN Meridel"));
        const QString write = RecentStore::settingsPathOf(QStringLiteral("Tavrin Write"));
        const QString sheets = RecentStore::settingsPathOf(QStringLiteral("Tavrin Sheets"));
        QCOMPARE(RecentStore::load(write), QStringList{QStringLiteral("/docs/mine.docx")});
        QVERIFY(RecentStore::load(sheets).isEmpty());
        QVERIFY(!QFileInfo::exists(sheets)); // reading creates nothing
        // Changes made through the explicit path from another program show up in Write's own load:
        // the pushed entry is now the only one, because the original was removed.
        QVERIFY(RecentStore::push(write, QStringLiteral("/docs/theirs.odt")));
        QVERIFY(RecentStore::remove(write, QStringLiteral("/docs/mine.docx")));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/docs/theirs.odt")});
    }

    void firstPushCreatesFolderAndFile()
    {
        // Before any push there is no file, and load gives an empty list.
        QVERIFY(RecentStore::load().isEmpty());
        QVERIFY(!QFileInfo::exists(RecentStore::settingsPath()));
        RecentStore::push(QStringLiteral("/docs/one.docx"));
        QVERIFY(QFileInfo::exists(RecentStore::settingsPath()));
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/docs/one.docx")});
    }

    // Each row gives the stored list before the push, the pushed path, and the list expected after
    // it. Entries are compared as exact strings, so differences in letter case or separators make
    // separate entries and paths are never normalized. The rows also cover move-to-front and
    // trimming to 20 entries.
    void push_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("after");
        const QStringList six = numbered(QStringLiteral("/d/"), 6);
        QTest::newRow("empty store") << QStringList() << "/d/a.docx" << QStringList{"/d/a.docx"};
        QTest::newRow("new path goes first") << QStringList{"/d/x", "/d/y"} << "/d/a" << QStringList{"/d/a", "/d/x", "/d/y"};
        // /d/6.docx sits at index 5 of six; it moves to the front and the other five keep their
        // order: 6, 1, 2, 3, 4, 5.
        QTest::newRow("path at position 5 moves to the front")
            << six << "/d/6.docx" << (QStringList{"/d/6.docx"} + six.mid(0, 5));
        QTest::newRow("all copies removed, others keep order")
            << QStringList{"/d/a", "/d/dup", "/d/b", "/d/dup", "/d/c", "/d/dup"} << "/d/dup"
            << QStringList{"/d/dup", "/d/a", "/d/b", "/d/c"};
        QTest::newRow("letter case differs: two entries")
            << QStringList{"C:/Docs/Report.docx"} << "C:/Docs/report.docx"
            << QStringList{"C:/Docs/report.docx", "C:/Docs/Report.docx"};
        QTest::newRow("separator differs: two entries")
            << QStringList{"C:/Docs/a.docx"} << "C:\\Docs\\a.docx" << QStringList{"C:\\Docs\\a.docx", "C:/Docs/a.docx"};
        QTest::newRow("paths kept as given") << QStringList() << "../rel//./x.docx" << QStringList{"../rel//./x.docx"};
        const QStringList twenty = numbered(QStringLiteral("/t/"), 20);
        // The push makes 21 entries, so /t/20.docx, the oldest, drops off.
        QTest::newRow("20 entries and a new one: the last goes")
            << twenty << "/new.docx" << (QStringList{"/new.docx"} + twenty.mid(0, 19));
        // A path already listed moves to the front instead of being added again, so the count
        // stays at 20.
        QTest::newRow("20 entries and one of them: still 20")
            << twenty << "/t/20.docx" << (QStringList{"/t/20.docx"} + twenty.mid(0, 19));
        const QStringList twentyFive = numbered(QStringLiteral("/h/"), 25);
        // load reads only the first 20, so the new path is followed by /h/1 to /h/19 and the
        // hand-edited surplus is gone.
        QTest::newRow("hand-edited 25 and a new one: 20 remain")
            << twentyFive << "/new.docx" << (QStringList{"/new.docx"} + twentyFive.mid(0, 19));
    }
    void push()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(QStringList, after);
        // Rows with an empty list write nothing, so push is also tested against a missing file.
        if (!before.isEmpty())
            writeList(before);
        // load already caps its result at maxEntries, so the 25-entry row reads as its first 20
        // before any push.
        QCOMPARE(RecentStore::load(), before.mid(0, RecentStore::maxEntries));
        RecentStore::push(path);
        QCOMPARE(RecentStore::load(), after);
    }

    void clearEmptiesTheList()
    {
        RecentStore::push(QStringLiteral("/d/a"));
        RecentStore::push(QStringLiteral("/d/b"));
        RecentStore::clear();
        QVERIFY(RecentStore::load().isEmpty());
        // clear removes the key instead of storing an empty list.
        QVERIFY(!fileBytes(RecentStore::settingsPath()).contains("paths"));
    }

    void exactFileText()
    {
        RecentStore::push(QStringLiteral("C:/Docs/a.docx"));
        RecentStore::push(QStringLiteral("C:/Docs/b.xlsx"));
        // Newest first. QSettings in INI format writes a list of two or more strings as a single
        // comma-separated value.
        QCOMPARE(fileBytes(RecentStore::settingsPath()), QByteArray("[recent]\npaths=C:/Docs/b.xlsx, C:/Docs/a.docx\n"));
    }

    void singleEntryIsAPlainValue()
    {
        RecentStore::push(QStringLiteral("C:/Docs/a.docx"));
        // A single entry is written without list syntax, yet load still returns a one-element
        // list.
        QCOMPARE(fileBytes(RecentStore::settingsPath()), QByteArray("[recent]\npaths=C:/Docs/a.docx\n"));
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("C:/Docs/a.docx")});
    }

    void awkwardEntriesRoundTrip()
    {
        // The entries contain commas, quotes, backslashes, blanks at either end, INI punctuation,
        // non-ASCII text and a leading @, and each must come back unchanged.
        const QStringList entries{
            QStringLiteral("C:/Docs/a, b.docx"),
            QStringLiteral("C:/Docs/\"quoted\" name.docx"),
            QStringLiteral("C:\\Docs\\back\\slash.docx"),
            QStringLiteral("   leading blanks.docx"),
            QStringLiteral("trailing blank.docx "),
            QStringLiteral("semi;colon=equals.docx"),
            QStringLiteral("/home/ü/Résumé – Ωmega 東京 🚀.docx"),
            QStringLiteral("@Variant(looks odd).docx"),
        };
        for (const QString &entry : entries)
            RecentStore::push(entry);
        QStringList expected = entries;
        // Each push goes in front, so the list reads back in reverse push order; eight entries
        // stay within the limit.
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(RecentStore::load(), expected);
    }

    void editionsKeepSeparateLists()
    {
        RecentStore::push(QStringLiteral("/w/letter.docx"));
        const QString writeFile = RecentStore::settingsPath();
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Sheets"));
        // Each application name gets its own file, so the Sheets edition starts empty and Write's
        // list is still there when the name is switched back.
        QVERIFY(RecentStore::settingsPath() != writeFile);
        QVERIFY(RecentStore::load().isEmpty());
        RecentStore::push(QStringLiteral("/s/budget.xlsx"));
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/s/budget.xlsx")});
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/w/letter.docx")});
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("readable");
        // Each row pairs the file's bytes with what load should find. Lines that aren't valid INI
        // are skipped, and the key under [recent] is still read.
        QTest::newRow("garbage lines around the key")
            << QByteArray("this is not ini at all\n\x01\x02\x03\n[recent]\nno equals sign here\n"
                          "paths=C:/a.docx, C:/b.docx\n=value without key\n[unclosed\n")
            << QStringList{"C:/a.docx", "C:/b.docx"};
        QTest::newRow("value that is not a list: one path") << QByteArray("[recent]\npaths=C:/only.docx\n")
                                                            << QStringList{"C:/only.docx"};
        // @Rect(...) is the INI form QSettings uses for a rectangle. A value that is neither a
        // string nor a list reads as no entries, as does a malformed @Variant.
        QTest::newRow("value that is not a list: a rectangle")
            << QByteArray("[recent]\npaths=@Rect(1 2 3 4)\n") << QStringList();
        QTest::newRow("value that is not a list: broken variant")
            << QByteArray("[recent]\npaths=@Variant(\\0\\0\\0\\x7f\\xff\\xff)\n") << QStringList();
        // The length of 12 is given explicitly because the bytes contain NUL characters, which
        // would end a plain C string early.
        QTest::newRow("binary junk") << QByteArray("\0\xff\xfe[\0]\n\n==\x80\x81", 12) << QStringList();
        // Windows line ends don't get into the values.
        QTest::newRow("CRLF line ends") << QByteArray("[recent]\r\npaths=C:/a.docx, C:/b.docx\r\n")
                                        << QStringList{"C:/a.docx", "C:/b.docx"};
        // Puts 25 comma-separated entries in one value, so the read limit is tested on a file and
        // not only after a push.
        QByteArray many("[recent]\npaths=");
        many += numbered(QStringLiteral("/h/"), 25).join(QStringLiteral(", ")).toUtf8() + "\n";
        QTest::newRow("25 entries: the first 20 read") << many << numbered(QStringLiteral("/h/"), 20);
        // Empty and blank entries, quoted or not, are dropped when the list is read.
        QTest::newRow("empty entries") << QByteArray("[recent]\npaths=C:/a.docx, , C:/b.docx, \"\", \"  \"\n")
                                       << QStringList{"C:/a.docx", "C:/b.docx"};
        QTest::newRow("only an empty entry") << QByteArray("[recent]\npaths=\n") << QStringList();
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, readable);
        writeBytes(RecentStore::settingsPath(), content);
        QCOMPARE(RecentStore::load(), readable);
        // A push on top of damaged content puts the new entry ahead of whatever was readable and
        // keeps at most 20: for the 25-entry row, that is /new.docx followed by /h/1 to /h/19.
        RecentStore::push(QStringLiteral("/new.docx"));
        QCOMPARE(RecentStore::load(), (QStringList{QStringLiteral("/new.docx")} + readable).mid(0, 20));
    }

    void emptyPathIsNeverStored_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void emptyPathIsNeverStored()
    {
        QFETCH(QString, path);
        RecentStore::push(QStringLiteral("/d/a"));
        // An empty or blank-only path makes push return false and leaves the list as it was.
        QVERIFY(!RecentStore::push(path));
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/d/a")});
    }

    void removals()
    {
        // This file exists on disk, while nothing is created under /gone or /d, so removeMissing
        // can tell them apart.
        const QString present = m_home->filePath(QStringLiteral("present.docx"));
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Pushed in this order, so the list reads keep, b, present, a.
        for (const QString &path : {QStringLiteral("/gone/a.docx"), present, QStringLiteral("/gone/b.docx"),
                                    QStringLiteral("/d/keep.docx")})
            RecentStore::push(path);
        QVERIFY(RecentStore::remove(QStringLiteral("/d/keep.docx")));
        QCOMPARE(RecentStore::load(), QStringList({"/gone/b.docx", present, "/gone/a.docx"}));
        // Removing a path that isn't listed still counts as success and changes nothing.
        QVERIFY(RecentStore::remove(QStringLiteral("/not/listed.docx")));
        QCOMPARE(RecentStore::load(), QStringList({"/gone/b.docx", present, "/gone/a.docx"}));
        // Only the path whose file exists survives.
        QVERIFY(RecentStore::removeMissing());
        QCOMPARE(RecentStore::load(), QStringList{present});
        QVERIFY(RecentStore::remove(present));
        QVERIFY(RecentStore::load().isEmpty());
        // Removing the last entry drops the key, just as clear does.
        QVERIFY(!fileBytes(RecentStore::settingsPath()).contains("paths"));
    }

    // A change waits for the lock that another program holds, and gives up after a bounded wait.
    void changesWaitForTheLock()
    {
        RecentStore::push(QStringLiteral("/d/a"));
        // This is the lock file RecentStore uses next to the store; holding it here makes every
        // change wait.
        QLockFile held(RecentStore::settingsPath() + QStringLiteral(".recent-lock"));
        QVERIFY(held.tryLock(0));
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!RecentStore::push(QStringLiteral("/d/b")));
        // push returns only after waiting at least lockWaitMs.
        QVERIFY(waited.elapsed() >= RecentStore::lockWaitMs);
        // clear, remove and removeMissing give up in the same way and report false.
        QVERIFY(!RecentStore::clear());
        QVERIFY(!RecentStore::remove(QStringLiteral("/d/a")));
        QVERIFY(!RecentStore::removeMissing());
        // Reading doesn't need the lock, and it shows the list unchanged.
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/d/a")});
        held.unlock();
        // Once the lock is released, the same push succeeds and goes in front.
        QVERIFY(RecentStore::push(QStringLiteral("/d/b")));
        QCOMPARE(RecentStore::load(), QStringList({"/d/b", "/d/a"}));
    }

    // A busy store never blocks the caller and never loses the entry: a worker retries until
    // the store is free, then it lands in front of what was there.
    void busyStoreDefersUntilItLands()
    {
        RecentStore::push(QStringLiteral("/d/a"));
        // Held by pointer so the lock can be released partway through the test by destroying it.
        auto held = std::make_unique<QLockFile>(RecentStore::settingsPath() + QStringLiteral(".recent-lock"));
        QVERIFY(held->tryLock(0));
        RecentStoreWriter writer;
        // With (20, 200), busyStoreGivesUpAndSaysSo ends in failed; with these values the worker
        // is still retrying when the lock is released below.
        writer.setRetryTiming(50, 600000);
        QSignalSpy deferred(&writer, &RecentStoreWriter::deferred);
        QSignalSpy retried(&writer, &RecentStoreWriter::attemptFailed);
        QSignalSpy landed(&writer, &RecentStoreWriter::landed);
        QSignalSpy failed(&writer, &RecentStoreWriter::failed);
        writer.push(RecentStore::settingsPath(), QStringLiteral("/d/b"));
        QCOMPARE(deferred.size(), 1); // said before the call returned, which it did without waiting
        // pending counts pushes that have neither landed nor failed; it drops back to 0 at either
        // outcome.
        QCOMPARE(writer.pending(), 1);
        // The worker is trying, and the event loop of this thread runs meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(retried.size() >= 2, tavrin::test::kEventTimeoutMs);
        // While the worker retries, the stored list is untouched.
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/d/a")});
        // Destroying the QLockFile releases the lock, so a later retry can succeed.
        held.reset();
        QTRY_COMPARE_WITH_TIMEOUT(landed.size(), 1, tavrin::test::kEventTimeoutMs);
        // landed carries the pushed path as its first argument.
        QCOMPARE(landed.first().at(0).toString(), QStringLiteral("/d/b"));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(writer.pending(), 0);
        QCOMPARE(RecentStore::load(), QStringList({"/d/b", "/d/a"}));
    }

    // A store that stays busy past the writer's patience: the push is reported as failed, with a
    // reason for the user, and the list is left as it was.
    void busyStoreGivesUpAndSaysSo()
    {
        RecentStore::push(QStringLiteral("/d/a"));
        QLockFile held(RecentStore::settingsPath() + QStringLiteral(".recent-lock"));
        QVERIFY(held.tryLock(0));
        RecentStoreWriter writer;
        // A short limit, so the failure comes well within the test's event timeout.
        writer.setRetryTiming(20, 200);
        QSignalSpy failed(&writer, &RecentStoreWriter::failed);
        writer.push(RecentStore::settingsPath(), QStringLiteral("/d/b"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, tavrin::test::kEventTimeoutMs);
        // failed carries the path first and then a message for the user that names it.
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("/d/b"));
        QCOMPARE(failed.first().at(1).toString(),
                 QStringLiteral("another program kept the list of recent documents locked, so /d/b is not in it"));
        // A push that has failed is no longer pending.
        QCOMPARE(writer.pending(), 0);
        QCOMPARE(RecentStore::load(), QStringList{QStringLiteral("/d/a")});
    }

    // Editions started together: 8 processes push into one store at once; no entry is lost.
    void concurrentWriters()
    {
        constexpr int writers = 8;
        constexpr int entriesEach = 2; // 16 in all, within the store's 20
        // Ten rounds, because a write lost between processes may show up only in some runs.
        for (int round = 1; round <= 10; ++round) {
            QVERIFY(RecentStore::clear());
            std::vector<std::unique_ptr<QProcess>> processes;
            for (int w = 0; w < writers; ++w) {
                auto process = std::make_unique<QProcess>();
                process->setProcessChannelMode(QProcess::ForwardedChannels);
                // TAVRIN_RECENT_PUSHER names a helper program. Its arguments are the application
                // name, so it reaches this same store, the prefix /wN/, and the number of entries
                // to push; the checks below expect prefix1.docx and prefix2.docx. Forwarded
                // channels put its output in this test's log.
                process->start(QStringLiteral(TAVRIN_RECENT_PUSHER),
                               {QCoreApplication::applicationName(), QStringLiteral("/w%1/").arg(w),
                                QString::number(entriesEach)});
                processes.push_back(std::move(process));
            }
            for (auto &process : processes) {
                // Each writer must finish within 30 seconds, exit normally and return 0.
                QVERIFY(process->waitForFinished(30000));
                QCOMPARE(process->exitStatus(), QProcess::NormalExit);
                QCOMPARE(process->exitCode(), 0);
            }
            // Any missing entry means one process's write overwrote another's.
            const QStringList stored = RecentStore::load();
            QStringList missing;
            for (int w = 0; w < writers; ++w) {
                for (int i = 1; i <= entriesEach; ++i) {
                    const QString entry = QStringLiteral("/w%1/%2.docx").arg(w).arg(i);
                    if (!stored.contains(entry))
                        missing << entry;
                }
            }
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("round %1 lost %2").arg(round).arg(missing.join(", "))));
            // The size must also be exactly 16, so there are neither duplicates nor stray entries.
            QCOMPARE(stored.size(), writers * entriesEach);
        }
    }

    void fileThatIsAFolder()
    {
        const QString path = RecentStore::settingsPath();
        // A folder takes the store's file path. load reads it as empty, and push and clear leave
        // the folder in place.
        QVERIFY(QDir().mkpath(path));
        QVERIFY(RecentStore::load().isEmpty());
        RecentStore::push(QStringLiteral("/new.docx"));
        RecentStore::clear();
        QVERIFY(RecentStore::load().isEmpty());
        QVERIFY(QFileInfo(path).isDir());
    }

    void unwritableFolderKeepsTheList()
    {
        RecentStore::push(QStringLiteral("/d/a"));
        RecentStore::push(QStringLiteral("/d/b"));
        const QByteArray before = fileBytes(RecentStore::settingsPath());
        {
            // The folder stays unwritable until the end of this block; isEffective is false on
            // machines where that can't be arranged.
            UnwritableFolder locked(QFileInfo(RecentStore::settingsPath()).absolutePath());
            if (!locked.isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a folder unwritable for the test user");
            RecentStore::push(QStringLiteral("/d/c"));
            // The push leaves the file byte for byte as it was, and load still sees the earlier
            // entries.
            QCOMPARE(fileBytes(RecentStore::settingsPath()), before);
            const QStringList seen = RecentStore::load();
            QVERIFY(seen.contains(QStringLiteral("/d/a")) && seen.contains(QStringLiteral("/d/b")));
        }
        // Once the folder can be written again, the next push keeps what was listed.
        RecentStore::push(QStringLiteral("/d/d"));
        const QStringList after = RecentStore::load();
        // The new push goes in front, and the entries listed before the folder was locked are
        // still there.
        QCOMPARE(after.first(), QStringLiteral("/d/d"));
        QVERIFY(after.contains(QStringLiteral("/d/a")) && after.contains(QStringLiteral("/d/b")));
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRecentStore)
#include "tst_recent_store.moc"
