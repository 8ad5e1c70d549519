/*
 * Builds small in-memory files for tests. zipPackage writes, for each entry, a stored local header
 * followed by its name and bytes, and collects the matching central-directory record in a second
 * buffer. It then appends that directory, the zip64 end record and locator when asked, and the
 * classic end record. sampleDocument picks a container by suffix and puts the text inside it.
 */
#include "sample_documents.h"

#include <QtEndian>

namespace tavrin::test {

namespace {

// Every zip field is little-endian whatever the host's byte order, so these three writers convert
// before appending.
void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put64(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

} // namespace

QByteArray zipPackage(const QList<QPair<QByteArray, QByteArray>> &entries, bool zip64, const QByteArray &comment)
{
    QByteArray out;
    QByteArray directory;
    for (const auto &[name, content] : entries) {
        // Each local header's start is kept because the central record for the same entry must
        // point back to it.
        const quint32 offset = quint32(out.size());
        out += "PK\x03\x04";
        put16(out, 10); // version needed
        put16(out, 0);  // flags
        put16(out, 0);  // stored
        put32(out, 0);  // time and date
        put32(out, 0);  // the check reads no CRC
        // Compressed and uncompressed sizes are equal since the entries are stored as they are.
        put32(out, quint32(content.size()));
        put32(out, quint32(content.size()));
        put16(out, quint16(name.size()));
        put16(out, 0);
        out += name + content;

        directory += "PK\x01\x02";
        put16(directory, 20);
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, 0);
        put32(directory, quint32(content.size()));
        put32(directory, quint32(content.size()));
        put16(directory, quint16(name.size()));
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    const quint64 directoryStart = quint64(out.size());
    out += directory;
    if (zip64) {
        const quint64 recordAt = quint64(out.size());
        out += "PK\x06\x06";
        // The size of the zip64 end record after its first 12 bytes: the fields below take
        // 2+2+4+4+8+8+8+8 = 44 bytes.
        put64(out, 44);
        put16(out, 45);
        put16(out, 45);
        put32(out, 0);
        put32(out, 0);
        put64(out, quint64(entries.size()));
        put64(out, quint64(entries.size()));
        put64(out, quint64(directory.size()));
        put64(out, directoryStart);
        // The locator holds recordAt, so a reader that starts from the end of the file can find
        // the zip64 record.
        out += "PK\x06\x07";
        put32(out, 0);
        put64(out, recordAt);
        put32(out, 1);
    }
    out += "PK\x05\x06";
    put16(out, 0);
    put16(out, 0);
    // With zip64 the classic record carries all-ones markers that send readers to the zip64 values
    // instead.
    put16(out, zip64 ? 0xFFFF : quint16(entries.size()));
    put16(out, zip64 ? 0xFFFF : quint16(entries.size()));
    put32(out, zip64 ? 0xFFFFFFFF : quint32(directory.size()));
    put32(out, zip64 ? 0xFFFFFFFF : quint32(directoryStart));
    put16(out, quint16(comment.size()));
    out += comment;
    return out;
}

QByteArray sampleDocument(const QString &suffix, const QByteArray &text)
{
    const QString kind = suffix.toLower();
    if (kind == QLatin1String("docx") || kind == QLatin1String("xlsx") || kind == QLatin1String("pptx"))
        return zipPackage({{"[Content_Types].xml", "<Types/>"}, {"content.xml", text}});
    if (kind == QLatin1String("odt") || kind == QLatin1String("ods") || kind == QLatin1String("odp"))
        return zipPackage({{"mimetype", "application/vnd.oasis.opendocument"}, {"content.xml", text}});
    // Eight signature bytes plus 504 zeros fill a 512-byte header block before the text.
    if (kind == QLatin1String("doc") || kind == QLatin1String("xls") || kind == QLatin1String("ppt"))
        return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0') + text;
    if (kind == QLatin1String("pdf"))
        return "%PDF-1.4\n" + text + "\n%%EOF\n";
    return text;
}

} // namespace tavrin::test
