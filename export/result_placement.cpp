#include "result_placement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <system_error>

namespace tavrin {

namespace {

std::filesystem::path toFsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

// By the permission bits as well: root may write anything, but a file marked read-only stays so.
bool isReadOnly(const QFileInfo &info)
{
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

// Copies `produced` into the open `staged` file; empty on success, otherwise the reason.
QString copyInto(const QString &produced, QFile &staged, const WorkControl &control)
{
    QFile in(produced);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    const qint64 size = in.size();
    while (!in.atEnd()) {
        if (control.stopped())
            return QStringLiteral("cancelled");
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (staged.write(chunk) != chunk.size())
            return staged.errorString();
        control.progress(int(in.pos() >> 10), int(size >> 10));
    }
    if (!staged.flush())
        return staged.errorString();
    return {};
}

} // namespace

QString replaceRefusal(const QString &target)
{
    const QFileInfo info(target);
    if (info.isSymLink())
        return QStringLiteral("it is a link to another file, and links are never written through");
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QStringLiteral("it is not a file");
    if (isReadOnly(info))
        return QStringLiteral("it is read-only, so it was not replaced");
    return {};
}

QString placeResult(const QString &produced, const QString &target, bool replace, const WorkControl &control)
{
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("its folder could not be made");
    if (const QString refusal = replaceRefusal(target); !refusal.isEmpty())
        return refusal;
    if (!replace && info.exists())
        return QStringLiteral("it exists; use --replace to overwrite it");

    // A hidden name in the target's own folder: the last step is then a rename on one file system.
    auto staged = std::make_unique<QTemporaryFile>(
        QDir(info.absolutePath()).filePath(QStringLiteral(".%1.XXXXXX.part").arg(info.fileName())));
    if (!staged->open())
        return staged->errorString();
    const QString stagedPath = staged->fileName();
    staged->close(); // the name stays taken; an open file could not be renamed over on Windows
    std::error_code error;
    std::filesystem::rename(toFsPath(produced), toFsPath(stagedPath), error);
    if (error == std::errc::cross_device_link) {
        if (!staged->open())
            return staged->errorString();
        if (const QString failure = copyInto(produced, *staged, control); !failure.isEmpty())
            return failure; // the partial copy goes with the temporary file
        staged->close();
        if (staged->error() != QFileDevice::NoError)
            return staged->errorString();
        QFile::setPermissions(stagedPath, QFileInfo(produced).permissions());
    } else if (error) {
        return QString::fromLocal8Bit(error.message().c_str());
    }
    staged->setAutoRemove(false);
    staged.reset();

    QString failure;
    if (replace) {
        // Checked once more: the target may have changed while the engine ran. rename() replaces
        // a link itself, never the file it points to.
        failure = replaceRefusal(target);
        if (failure.isEmpty()) {
            std::filesystem::rename(toFsPath(stagedPath), toFsPath(target), error);
            if (error)
                failure = QString::fromLocal8Bit(error.message().c_str());
        }
    } else {
        // Refuses a target that appeared meanwhile, in the same step as the rename.
        QFile file(stagedPath);
        if (!file.rename(target))
            failure = QFileInfo::exists(target) || QFileInfo(target).isSymLink()
                          ? QStringLiteral("it exists; use --replace to overwrite it")
                          : file.errorString();
    }
    if (!failure.isEmpty())
        QFile::remove(stagedPath);
    return failure;
}

} // namespace tavrin
