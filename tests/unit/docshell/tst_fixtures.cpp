#include "ci_skip.h"
#include "private_mount.h"
#include "second_file_system.h"
#include "unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool canCreateIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    return probe.remove();
}

// The device the folder itself lives on.
dev_t deviceOf(const QString &folder)
{
    struct stat info = {};
    return ::stat(folder.toLocal8Bit().constData(), &info) == 0 ? info.st_dev : dev_t(0);
}

} // namespace

// The fixtures that the export and recent-store tests stand on: each one really provides what it
// promises, including the private mounts that stand in where chattr or /dev/shm are missing.
class TestFixtures : public QObject
{
    Q_OBJECT

private slots:
    void unwritableFolderRefusesNewEntries()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            UnwritableFolder locked(dir.path());
            if (!locked.isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a folder unwritable for the test user");
            QVERIFY(!canCreateIn(dir.path()));
        }
        QVERIFY(canCreateIn(dir.path()));
    }

    void readOnlyPrivateMount()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto mounted = PrivateMount::readOnly(dir.path());
        if (::geteuid() != 0) {
            QVERIFY(!mounted); // only root can mount; ordinary users lock folders by permissions
            TAVRIN_SKIP_UNLESS_CI("a read-only mount needs root");
        }
        QVERIFY(mounted);
        QVERIFY(!canCreateIn(dir.path()));
        mounted.reset();
        QVERIFY(canCreateIn(dir.path()));
    }

    void privateTmpfs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto mounted = PrivateMount::tmpfs(dir.path());
        if (::geteuid() != 0) {
            QVERIFY(!mounted);
            TAVRIN_SKIP_UNLESS_CI("a private tmpfs needs root");
        }
        QVERIFY(mounted);
        QVERIFY(deviceOf(dir.path()) != deviceOf(QDir::tempPath()));
        QVERIFY(canCreateIn(dir.path()));
        mounted.reset();
        QCOMPARE(deviceOf(dir.path()), deviceOf(QDir::tempPath()));
    }

    void secondFileSystem()
    {
        const QString folder = secondFileSystemFolder();
        if (folder.isEmpty())
            TAVRIN_SKIP_UNLESS_CI("no second file system here");
        QVERIFY(deviceOf(folder) != deviceOf(QDir::tempPath()));
        QVERIFY(canCreateIn(folder));
    }
};

QTEST_GUILESS_MAIN(TestFixtures)
#include "tst_fixtures.moc"
