#include "temp_home.h"

#include <QDir>
#include <QStandardPaths>

namespace tavrin::test {

namespace {

void restore(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TempHome::TempHome()
    // A fixed template: the folder name then appears literally in file URLs and command lines.
    : m_dir(QDir::tempPath() + QStringLiteral("/tavrin-home-XXXXXX"))
    , m_savedHome(qgetenv("HOME"))
    , m_savedDataHome(qgetenv("XDG_DATA_HOME"))
    , m_savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_savedCacheHome(qgetenv("XDG_CACHE_HOME"))
    , m_savedRuntimeDir(qgetenv("XDG_RUNTIME_DIR"))
{
    if (m_savedHome.isEmpty())
        m_savedHome = QByteArray();
    const QByteArray home = QFile::encodeName(m_dir.path());
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    // Locks that suite programs share per display (the sweep's) stay among this test's programs.
    const QString runtime = m_dir.filePath(QStringLiteral(".runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QStandardPaths::setTestModeEnabled(true);
#ifdef Q_OS_WIN
    // Windows' per-user folders do not follow HOME: in test mode Qt puts them in "qttest" folders
    // that every test shares, so each home starts them empty (the tests run one at a time there).
    for (const auto location : {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation,
                                QStandardPaths::GenericCacheLocation, QStandardPaths::AppDataLocation,
                                QStandardPaths::AppLocalDataLocation, QStandardPaths::CacheLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        const qsizetype at = path.indexOf(QLatin1String("/qttest"));
        if (at > 0) {
            const QString folder = path.left(at + 7);
            QDir(folder).removeRecursively();
            if (!m_userFolders.contains(folder))
                m_userFolders << folder;
        }
    }
#endif
    m_userFolders << m_dir.path();
}

bool TempHome::holds(const QString &path) const
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    for (const QString &folder : m_userFolders) {
        if (clean.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive) || clean.compare(folder, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TempHome::~TempHome()
{
    restore("HOME", m_savedHome);
    restore("XDG_DATA_HOME", m_savedDataHome);
    restore("XDG_CONFIG_HOME", m_savedConfigHome);
    restore("XDG_CACHE_HOME", m_savedCacheHome);
    restore("XDG_RUNTIME_DIR", m_savedRuntimeDir);
}

} // namespace tavrin::test
