/*
 * Strips every write bit from a folder while keeping read and search for everyone. As root it also
 * sets the immutable attribute with chattr and, if a probe file can still be created, asks
 * PrivateMount for a read-only mount of the folder. The destructor undoes these steps in reverse:
 * it releases the mount and clears the attribute only if setting it succeeded. Finally the owner
 * regains write, and others lose read and search.
 */
#include "unwritable_folder.h"

#include "private_mount.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

bool runChattr(const QString &flag, const QString &folder)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {flag, folder});
    // Success needs the tool to finish within five seconds, exit normally and return status zero,
    // so a chattr that cannot be started counts as a failure.
    return chattr.waitForFinished(5000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

} // namespace

UnwritableFolder::UnwritableFolder(const QString &folder)
    : m_folder(folder)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (::geteuid() == 0) {
        m_immutable = runChattr(QStringLiteral("+i"), folder);
        if (!isEffective())
            m_readOnly = PrivateMount::readOnly(folder);
    }
}

UnwritableFolder::~UnwritableFolder()
{
    m_readOnly.reset();
    if (m_immutable)
        runChattr(QStringLiteral("-i"), m_folder);
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

bool UnwritableFolder::isEffective() const
{
    QFile probe(m_folder + QStringLiteral("/.probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}
