#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tavrin::test {

// A throw-away home folder: HOME and the XDG folders (the runtime folder too) point into it for as
// long as it lives, and Qt's standard paths run in test mode, so no test touches the real home
// directory.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Whether path lies among this home's per-user folders: in the home itself, or on Windows, where
    // those folders do not follow HOME, in the test-mode folders this home emptied on creation.
    bool holds(const QString &path) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_savedHome;
    QByteArray m_savedDataHome;
    QByteArray m_savedConfigHome;
    QByteArray m_savedCacheHome;
    QByteArray m_savedRuntimeDir;
    QStringList m_userFolders;
};

} // namespace tavrin::test
