/*
 * Makes a file unreadable by clearing all its permission bits and, when running as root, by
 * removing the two override capabilities from this thread's effective set. The destructor puts the
 * capabilities back only if they were removed. It then leaves the file readable and writable by
 * its owner, whatever the file allowed before. isEffective checks the outcome by really opening
 * the file.
 */
#include "unreadable_file.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Takes the permission overrides out of (or back into) this thread's effective capabilities.
bool setOverrides(bool effective)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // Only bits already in the permitted set are raised again, because capset refuses to make a
    // capability effective that is not permitted.
    if (effective)
        data[0].effective |= kOverrides & data[0].permitted;
    else
        data[0].effective &= ~kOverrides;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(const QString &path)
    : m_path(path)
{
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (::geteuid() == 0)
        m_capabilitiesDropped = setOverrides(false);
}

UnreadableFile::~UnreadableFile()
{
    if (m_capabilitiesDropped)
        setOverrides(true);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool UnreadableFile::isEffective() const
{
    QFile probe(m_path);
    if (probe.open(QIODevice::ReadOnly)) {
        probe.close();
        return false;
    }
    return true;
}
