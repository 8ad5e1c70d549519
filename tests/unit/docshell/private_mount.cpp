/*
 * Creates mounts that only this test process sees, inside a mount namespace the process enters
 * once, on its first mount request. Each PrivateMount owns one mount point and detaches it when it
 * is destroyed. Both factories return null when the namespace cannot be entered or a mount call
 * fails, so a caller can skip its test rather than fail it.
 */
#include "private_mount.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool inPrivateNamespace()
{
    // Once per process; "/" made private so that nothing mounted here reaches the host.
    static const bool entered = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
        && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

} // namespace

PrivateMount::PrivateMount(const QString &folder)
    : m_folder(folder)
{
}

PrivateMount::~PrivateMount()
{
    ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
}

std::unique_ptr<PrivateMount> PrivateMount::tmpfs(const QString &folder, const QByteArray &size)
{
    const QByteArray target = folder.toLocal8Bit();
    const QByteArray options = "size=" + size + ",mode=0700";
    if (!inPrivateNamespace() || ::mount("tavrin-test", target.constData(), "tmpfs", 0, options.constData()) != 0)
        return nullptr;
    return std::unique_ptr<PrivateMount>(new PrivateMount(folder));
}

std::unique_ptr<PrivateMount> PrivateMount::readOnly(const QString &folder)
{
    const QByteArray target = folder.toLocal8Bit();
    if (!inPrivateNamespace() || ::mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
        return nullptr;
    // The bind is owned before the remount, so the early return on a failed remount destroys it
    // and detaches the bind again.
    std::unique_ptr<PrivateMount> mounted(new PrivateMount(folder));
    // A bind mount takes the read-only flag only on a remount.
    if (::mount(nullptr, target.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return nullptr;
    return mounted;
}
