/*
 * Parses the key=value lines that a test program writes and looks keys up in their written order.
 * A line splits at its first '=', so "argv=61=62" gives the key argv and the value 61=62. text and
 * texts decode values with textOfHex.
 */
#include "wine_record.h"

#include "wine_session.h"

namespace tavrin::test {

WineRecord::WineRecord(const QByteArray &lines)
{
    for (const QByteArray &line : lines.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        // Lines with no '=' or with an empty key are skipped. Trimming also drops a trailing '\r'.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals > 0)
            m_entries.append({text.left(equals), text.mid(equals + 1)});
    }
}

bool WineRecord::contains(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

QString WineRecord::value(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    // A missing key gives an empty string, just like a key written with no value; contains tells
    // the two apart.
    return {};
}

QStringList WineRecord::values(const QString &key) const
{
    QStringList found;
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            found.append(entry.second);
    }
    return found;
}

QString WineRecord::text(const QString &key) const
{
    return textOfHex(value(key));
}

QStringList WineRecord::texts(const QString &key) const
{
    QStringList decoded;
    for (const QString &hex : values(key))
        decoded.append(textOfHex(hex));
    return decoded;
}

} // namespace tavrin::test
