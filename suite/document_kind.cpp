#include "document_kind.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace tavrin {

namespace {

constexpr char kOle2Signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qint64 kEndRecordBytes = 22;        // the end of central directory record without its comment
constexpr qint64 kLongestComment = 0xFFFF;
constexpr qint64 kZip64LocatorBytes = 20;
constexpr qint64 kZip64EndRecordBytes = 56;
constexpr qint64 kCentralHeaderBytes = 46;
// An Office package lists a few hundred parts at most; a directory far larger is not one.
constexpr qint64 kLongestDirectory = 64 << 20;

quint16 read16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint64 read64(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint64>(bytes.constData() + at);
}

QByteArray readAt(QIODevice &file, qint64 at, qint64 bytes)
{
    if (at < 0 || bytes < 0 || !file.seek(at))
        return {};
    return file.read(bytes);
}

// Whether the zip package in `file` lists an entry named `wanted` in its central directory.
bool zipListsEntry(QIODevice &file, const QByteArray &wanted)
{
    const qint64 size = file.size();
    if (size < kEndRecordBytes)
        return false;
    const qint64 tailStart = std::max<qint64>(0, size - kEndRecordBytes - kLongestComment);
    const QByteArray tail = readAt(file, tailStart, size - tailStart);
    if (tail.size() != size - tailStart)
        return false;
    // The end record is the last signature whose comment reaches exactly to the end of the file.
    qint64 end = -1;
    for (qint64 at = tail.size() - kEndRecordBytes; at >= 0; --at) {
        if (tail.at(at) == 'P' && tail.mid(at, 4) == "PK\x05\x06"
            && at + kEndRecordBytes + read16(tail, at + 20) == tail.size()) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return false;
    quint64 entries = read16(tail, end + 10);
    quint64 directorySize = read32(tail, end + 12);
    quint64 directoryStart = read32(tail, end + 16);
    if (entries == 0xFFFF || directorySize == 0xFFFFFFFF || directoryStart == 0xFFFFFFFF) {
        // A zip64 package: the locator before the end record points at the larger record.
        const qint64 locatorAt = tailStart + end - kZip64LocatorBytes;
        const QByteArray locator = readAt(file, locatorAt, kZip64LocatorBytes);
        if (locator.size() != kZip64LocatorBytes || !locator.startsWith("PK\x06\x07"))
            return false;
        const QByteArray record = readAt(file, qint64(read64(locator, 8)), kZip64EndRecordBytes);
        if (record.size() != kZip64EndRecordBytes || !record.startsWith("PK\x06\x06"))
            return false;
        entries = read64(record, 32);
        directorySize = read64(record, 40);
        directoryStart = read64(record, 48);
    }
    if (entries == 0 || directorySize > quint64(kLongestDirectory) || directoryStart + directorySize > quint64(size))
        return false;
    const QByteArray directory = readAt(file, qint64(directoryStart), qint64(directorySize));
    if (directory.size() != qint64(directorySize))
        return false;
    qint64 at = 0;
    for (quint64 i = 0; i < entries; ++i) {
        if (at + kCentralHeaderBytes > directory.size() || directory.mid(at, 4) != "PK\x01\x02")
            return false;
        const qint64 nameBytes = read16(directory, at + 28);
        const qint64 next = at + kCentralHeaderBytes + nameBytes + read16(directory, at + 30) + read16(directory, at + 32);
        if (next > directory.size())
            return false;
        if (directory.mid(at + kCentralHeaderBytes, nameBytes) == wanted)
            return true;
        at = next;
    }
    return false;
}

} // namespace

DocumentPromise documentPromise(const QString &path)
{
    using C = DocumentContainer;
    static const QHash<QString, DocumentPromise> promises = {
        {QStringLiteral("docx"), {C::OfficeOpenXml, QStringLiteral("a Word")}},
        {QStringLiteral("docm"), {C::OfficeOpenXml, QStringLiteral("a Word")}},
        {QStringLiteral("dotx"), {C::OfficeOpenXml, QStringLiteral("a Word")}},
        {QStringLiteral("dotm"), {C::OfficeOpenXml, QStringLiteral("a Word")}},
        {QStringLiteral("xlsx"), {C::OfficeOpenXml, QStringLiteral("an Excel")}},
        {QStringLiteral("xlsm"), {C::OfficeOpenXml, QStringLiteral("an Excel")}},
        {QStringLiteral("xltx"), {C::OfficeOpenXml, QStringLiteral("an Excel")}},
        {QStringLiteral("xltm"), {C::OfficeOpenXml, QStringLiteral("an Excel")}},
        {QStringLiteral("pptx"), {C::OfficeOpenXml, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("pptm"), {C::OfficeOpenXml, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("potx"), {C::OfficeOpenXml, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("ppsx"), {C::OfficeOpenXml, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("doc"), {C::Compound, QStringLiteral("a Word")}},
        {QStringLiteral("dot"), {C::Compound, QStringLiteral("a Word")}},
        {QStringLiteral("xls"), {C::Compound, QStringLiteral("an Excel")}},
        {QStringLiteral("xlt"), {C::Compound, QStringLiteral("an Excel")}},
        {QStringLiteral("ppt"), {C::Compound, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("pot"), {C::Compound, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("pps"), {C::Compound, QStringLiteral("a PowerPoint")}},
        {QStringLiteral("odt"), {C::OpenDocument, QStringLiteral("an OpenDocument text")}},
        {QStringLiteral("ott"), {C::OpenDocument, QStringLiteral("an OpenDocument text")}},
        {QStringLiteral("ods"), {C::OpenDocument, QStringLiteral("an OpenDocument spreadsheet")}},
        {QStringLiteral("ots"), {C::OpenDocument, QStringLiteral("an OpenDocument spreadsheet")}},
        {QStringLiteral("odp"), {C::OpenDocument, QStringLiteral("an OpenDocument presentation")}},
        {QStringLiteral("otp"), {C::OpenDocument, QStringLiteral("an OpenDocument presentation")}},
        {QStringLiteral("odg"), {C::OpenDocument, QStringLiteral("an OpenDocument drawing")}},
        {QStringLiteral("pdf"), {C::Pdf, QStringLiteral("a PDF")}},
    };
    return promises.value(QFileInfo(path).suffix().toLower());
}

QString documentKindProblem(QIODevice &file, const DocumentPromise &promise)
{
    if (promise.container == DocumentContainer::Any)
        return {};
    const QByteArray head = readAt(file, 0, 8);
    bool fits = false;
    switch (promise.container) {
    case DocumentContainer::Pdf:
        fits = head.startsWith("%PDF-");
        break;
    case DocumentContainer::Compound:
        fits = head == QByteArray(kOle2Signature, 8);
        break;
    case DocumentContainer::OfficeOpenXml:
        fits = head.startsWith("PK\x03\x04") && zipListsEntry(file, QByteArrayLiteral("[Content_Types].xml"));
        break;
    case DocumentContainer::OpenDocument:
        fits = head.startsWith("PK\x03\x04") && zipListsEntry(file, QByteArrayLiteral("mimetype"));
        break;
    case DocumentContainer::Any:
        break;
    }
    return fits ? QString() : QStringLiteral("damaged or not %1 file").arg(promise.kind);
}

QString documentKindProblem(const QString &path)
{
    const DocumentPromise promise = documentPromise(path);
    if (promise.container == DocumentContainer::Any)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
    return documentKindProblem(file, promise);
}

} // namespace tavrin
