#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A mount that only this test process sees: on first use the process moves into a mount namespace
// of its own, so the mount vanishes with it even when a test dies. Needs root (CAP_SYS_ADMIN).
class PrivateMount
{
public:
    // A fresh, empty tmpfs of `size` (as mount(8) takes it) over `folder`; null when this process
    // cannot mount.
    static std::unique_ptr<PrivateMount> tmpfs(const QString &folder, const QByteArray &size = "16m");
    // `folder` itself again, read-only: even root cannot create entries in it. Null when this
    // process cannot mount.
    static std::unique_ptr<PrivateMount> readOnly(const QString &folder);

    ~PrivateMount();
    PrivateMount(const PrivateMount &) = delete;
    PrivateMount &operator=(const PrivateMount &) = delete;

private:
    explicit PrivateMount(const QString &folder);

    QString m_folder;
};
