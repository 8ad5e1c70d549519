/*
 * Saves a list of texts with their fonts to a UTF-8 file and loads it back, one text a line in
 * three tab-separated fields. writeHomeTexts escapes backslashes and line breaks so each text fits
 * on one line, and readHomeTexts splits the lines and undoes that escaping.
 */
#include "home_texts.h"

#include <QFile>
#include <QSaveFile>

bool writeHomeTexts(const QString &path, const QList<HomeText> &texts)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves any earlier file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const HomeText &text : texts) {
        QString escaped = text.text;
        // Backslashes are doubled first, so a literal backslash before an "n" stays distinct from
        // an escaped line break.
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        file.write((text.font.toString() + QLatin1Char('\t') + text.font.families().join(QLatin1Char(';'))
                    + QLatin1Char('\t') + escaped + QLatin1Char('\n')).toUtf8());
    }
    return file.commit();
}

QList<HomeText> readHomeTexts(const QString &path)
{
    QList<HomeText> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // A line without exactly three fields is skipped, as is the empty one after the final
        // newline.
        if (fields.size() != 3)
            continue;
        HomeText text;
        text.font.fromString(QString::fromUtf8(fields.at(0)));
        // The description names one family; a font that names its fallback faces has more.
        text.font.setFamilies(QString::fromUtf8(fields.at(1)).split(QLatin1Char(';')));
        const QString escaped = QString::fromUtf8(fields.at(2));
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            // A backslash followed by "n" gives a line break, and one followed by any other
            // character gives that character. A lone trailing backslash is kept as is.
            if (escaped.at(i) == QLatin1Char('\\') && i + 1 < escaped.size()) {
                const QChar next = escaped.at(i + 1);
                text.text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
                ++i;
            } else {
                text.text += escaped.at(i);
            }
        }
        texts.append(text);
    }
    return texts;
}
