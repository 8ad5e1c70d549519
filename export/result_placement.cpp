#include "result_placement.h"

#include "file_move.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tavrin {

namespace {

// By the permission bits as well: root may write anything, but a file marked read-only stays so.
bool isReadOnly(const QFileInfo &info)
{
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

QString existsReason()
{
    //: %1 is the command-line switch, which stays as it is
    return QCoreApplication::translate("ExportReason", "it exists; use %1 to overwrite it")
        .arg(QStringLiteral("--replace"));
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
            return cancelledReason();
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

QString cancelledReason()
{
    //: Why a document has no result: the user or the system stopped the export
    return QCoreApplication::translate("ExportReason", "cancelled");
}

QString replaceRefusal(const QString &target)
{
    const QFileInfo info(target);
    if (info.isSymLink())
        return QCoreApplication::translate("ExportReason",
                                           "it is a link to another file, and links are never written through");
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QCoreApplication::translate("ExportReason", "it is not a file");
    if (isReadOnly(info))
        return QCoreApplication::translate("ExportReason", "it is read-only, so it was not replaced");
    return {};
}

QString placeResult(const QString &produced, const QString &target, bool replace, const WorkControl &control)
{
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return QCoreApplication::translate("ExportReason", "its folder could not be made");
    if (const QString refusal = replaceRefusal(target); !refusal.isEmpty())
        return refusal;
    if (!replace && info.exists())
        return existsReason();

    // A hidden name in the target's own folder: the last step is then a rename on one file system.
    // The temporary file only reserves the name; its handle is let go before anything is moved
    // onto it (QTemporaryFile keeps its file open across close(), and an open file cannot be
    // replaced on Windows), so from here on the staged file is removed by hand on failure.
    QString stagedPath;
    {
        QTemporaryFile reserved(QDir(info.absolutePath()).filePath(QStringLiteral(".%1.XXXXXX.part").arg(info.fileName())));
        reserved.setAutoRemove(false);
        if (!reserved.open())
            return reserved.errorString();
        stagedPath = reserved.fileName();
    }
    const auto givenUp = [&stagedPath](const QString &why) {
        QFile::remove(stagedPath);
        return why;
    };
    const platform::FileMove staging = platform::moveReplacing(produced, stagedPath);
    if (staging.result == platform::FileMove::Result::OtherFileSystem) {
        QFile staged(stagedPath);
        if (!staged.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return givenUp(staged.errorString());
        if (const QString failure = copyInto(produced, staged, control); !failure.isEmpty()) {
            staged.close();
            return givenUp(failure); // the partial copy goes too
        }
        staged.close();
        if (staged.error() != QFileDevice::NoError)
            return givenUp(staged.errorString());
        QFile::setPermissions(stagedPath, QFileInfo(produced).permissions());
    } else if (staging.result == platform::FileMove::Result::Failed) {
        return givenUp(staging.error);
    }

    QString failure;
    if (replace) {
        // Checked once more: the target may have changed while the engine ran. rename() replaces
        // a link itself, never the file it points to.
        failure = replaceRefusal(target);
        if (failure.isEmpty()) {
            const platform::FileMove placing = platform::moveReplacing(stagedPath, target);
            if (placing.result != platform::FileMove::Result::Moved)
                failure = placing.error.isEmpty()
                              ? QCoreApplication::translate("ExportReason",
                                                            "it is on another file system than its staged copy")
                              : placing.error;
        }
    } else {
        // Refuses a target that appeared meanwhile, in the same step as the rename.
        QFile file(stagedPath);
        if (!file.rename(target))
            failure = QFileInfo::exists(target) || QFileInfo(target).isSymLink()
                          ? existsReason()
                          : file.errorString();
    }
    if (!failure.isEmpty())
        QFile::remove(stagedPath);
    return failure;
}

} // namespace tavrin
