#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavrin::test {

// The "key=value" lines a Win32 test program writes, in their order; a key may repeat.
class WineRecord
{
public:
    WineRecord() = default;
    explicit WineRecord(const QByteArray &lines);

    bool contains(const QString &key) const;
    QString value(const QString &key) const;     // the first value of the key, as written
    QStringList values(const QString &key) const; // every value of the key
    QString text(const QString &key) const;      // the first value, decoded from hexadecimal UTF-8
    QStringList texts(const QString &key) const;

private:
    QList<QPair<QString, QString>> m_entries;
};

} // namespace tavrin::test
