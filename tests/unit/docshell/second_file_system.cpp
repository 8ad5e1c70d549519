#include "second_file_system.h"

#include "private_mount.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

bool isOtherFileSystem(const QString &folder)
{
    return QFileInfo(folder).isDir() && QStorageInfo(folder).device() != QStorageInfo(QDir::tempPath()).device();
}

// The mount point and the tmpfs over it; the tmpfs goes first, then its folder.
class PrivateTmpfs
{
public:
    PrivateTmpfs()
        : m_mount(m_mountPoint.isValid() ? PrivateMount::tmpfs(m_mountPoint.path()) : nullptr)
    {
    }
    QString folder() const { return m_mount ? m_mountPoint.path() : QString(); }

private:
    QTemporaryDir m_mountPoint;
    std::unique_ptr<PrivateMount> m_mount;
};

} // namespace

QString secondFileSystemFolder()
{
    const QString shm = QStringLiteral("/dev/shm");
    if (isOtherFileSystem(shm))
        return shm;
    static PrivateTmpfs privateTmpfs;
    const QString folder = privateTmpfs.folder();
    return !folder.isEmpty() && isOtherFileSystem(folder) ? folder : QString();
}
