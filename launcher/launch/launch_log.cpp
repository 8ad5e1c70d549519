/*
 * Writes one escaped, timestamped line per call to the launch log, rolling the file over to a
 * single ".1" copy once it reaches launchLogLimit.
 */
#include "launch_log.h"

#include "launch_setup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace tavrin {

QString escapeLogMessage(const QString &message)
{
    QString escaped;
    escaped.reserve(message.size());
    for (const QChar c : message) {
        switch (c.unicode()) {
        // Backslashes are escaped in the same pass, so a literal backslash-n in a message comes
        // out as "\\n" while a real line feed becomes "\n", and the two stay distinguishable.
        case u'\\': escaped += QLatin1String("\\\\"); break;
        case u'\r': escaped += QLatin1String("\\r"); break;
        case u'\n': escaped += QLatin1String("\\n"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

void writeLaunchLog(const QString &message)
{
    const QString path = launchLogPath();
    // The folder is created on every write, so the first write into a fresh data folder still
    // succeeds.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // One previous log is kept; the log never grows past about twice the limit.
    if (QFileInfo(path).size() >= launchLogLimit) {
        const QString previous = path + QStringLiteral(".1");
        // Rename does not overwrite an existing file, so the old ".1" is removed first.
        QFile::remove(previous);
        QFile::rename(path, previous);
    }
    QFile file(path);
    // If the file cannot be opened, the message is dropped with no report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral(" | ")
                         + escapeLogMessage(message) + QLatin1Char('\n');
    // Written as UTF-8.
    file.write(line.toUtf8());
}

} // namespace tavrin
