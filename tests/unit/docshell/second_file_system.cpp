#include "second_file_system.h"

#include "private_mount.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>

namespace {

// By the device the folder itself lives on: mount tables can list several mounts on one path.
bool isOtherFileSystem(const QString &folder)
{
    struct stat candidate = {}, temp = {};
    return ::stat(folder.toLocal8Bit().constData(), &candidate) == 0 && S_ISDIR(candidate.st_mode)
        && ::stat(QDir::tempPath().toLocal8Bit().constData(), &temp) == 0 && candidate.st_dev != temp.st_dev;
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
