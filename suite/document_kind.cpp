#include "document_kind.h"

#include <QCoreApplication>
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

// A source text of the "DocumentKind" context in the user's language, or as written for the log.
QString said(const char *source, Wording wording)
{
    if (!source)
        return {};
    return wording == Wording::Log ? QString::fromUtf8(source) : QCoreApplication::translate("DocumentKind", source);
}

} // namespace

DocumentPromise documentPromise(const QString &path)
{
    using C = DocumentContainer;
    static const DocumentKindWords word{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not a Word file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not a Word file.")};
    static const DocumentKindWords excel{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not an Excel file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not an Excel file.")};
    static const DocumentKindWords powerPoint{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not a PowerPoint file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not a PowerPoint file.")};
    static const DocumentKindWords odfText{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not an OpenDocument text file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not an OpenDocument text file.")};
    static const DocumentKindWords odfSpreadsheet{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not an OpenDocument spreadsheet file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not an OpenDocument spreadsheet file.")};
    static const DocumentKindWords odfPresentation{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not an OpenDocument presentation file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not an OpenDocument presentation file.")};
    static const DocumentKindWords odfDrawing{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not an OpenDocument drawing file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not an OpenDocument drawing file.")};
    static const DocumentKindWords pdf{
        //: Why a document is refused, as a clause.
        QT_TRANSLATE_NOOP("DocumentKind", "damaged or not a PDF file"),
        //: %1 is the document's file name.
        QT_TRANSLATE_NOOP("DocumentKind", "%1 is damaged or not a PDF file.")};
    static const QHash<QString, DocumentPromise> promises = {
        {QStringLiteral("docx"), {C::OfficeOpenXml, word}},
        {QStringLiteral("docm"), {C::OfficeOpenXml, word}},
        {QStringLiteral("dotx"), {C::OfficeOpenXml, word}},
        {QStringLiteral("dotm"), {C::OfficeOpenXml, word}},
        {QStringLiteral("xlsx"), {C::OfficeOpenXml, excel}},
        {QStringLiteral("xlsm"), {C::OfficeOpenXml, excel}},
        {QStringLiteral("xltx"), {C::OfficeOpenXml, excel}},
        {QStringLiteral("xltm"), {C::OfficeOpenXml, excel}},
        {QStringLiteral("pptx"), {C::OfficeOpenXml, powerPoint}},
        {QStringLiteral("pptm"), {C::OfficeOpenXml, powerPoint}},
        {QStringLiteral("potx"), {C::OfficeOpenXml, powerPoint}},
        {QStringLiteral("ppsx"), {C::OfficeOpenXml, powerPoint}},
        {QStringLiteral("doc"), {C::Compound, word}},
        {QStringLiteral("dot"), {C::Compound, word}},
        {QStringLiteral("xls"), {C::Compound, excel}},
        {QStringLiteral("xlt"), {C::Compound, excel}},
        {QStringLiteral("ppt"), {C::Compound, powerPoint}},
        {QStringLiteral("pot"), {C::Compound, powerPoint}},
        {QStringLiteral("pps"), {C::Compound, powerPoint}},
        {QStringLiteral("odt"), {C::OpenDocument, odfText}},
        {QStringLiteral("ott"), {C::OpenDocument, odfText}},
        {QStringLiteral("ods"), {C::OpenDocument, odfSpreadsheet}},
        {QStringLiteral("ots"), {C::OpenDocument, odfSpreadsheet}},
        {QStringLiteral("odp"), {C::OpenDocument, odfPresentation}},
        {QStringLiteral("otp"), {C::OpenDocument, odfPresentation}},
        {QStringLiteral("odg"), {C::OpenDocument, odfDrawing}},
        {QStringLiteral("pdf"), {C::Pdf, pdf}},
    };
    return promises.value(QFileInfo(path).suffix().toLower());
}

DocumentKindCheck checkDocumentKind(QIODevice &file, const DocumentPromise &promise)
{
    DocumentKindCheck check;
    check.promise = promise;
    if (promise.container == DocumentContainer::Any)
        return check;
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
    if (!fits)
        check.result = DocumentKindCheck::Result::Mismatch;
    return check;
}

DocumentKindCheck checkDocumentKind(const QString &path)
{
    const DocumentPromise promise = documentPromise(path);
    if (promise.container == DocumentContainer::Any)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DocumentKindCheck check;
        check.result = DocumentKindCheck::Result::Unreadable;
        check.promise = promise;
        check.readError = file.errorString();
        return check;
    }
    return checkDocumentKind(file, promise);
}

QString documentKindProblemText(const DocumentKindCheck &check, Wording wording)
{
    switch (check.result) {
    case DocumentKindCheck::Result::Fits:
        break;
    case DocumentKindCheck::Result::Unreadable:
        //: Why a document is refused; %1 is the system's reason it could not be opened.
        return said(QT_TRANSLATE_NOOP("DocumentKind", "it cannot be read (%1)"), wording).arg(check.readError);
    case DocumentKindCheck::Result::Mismatch:
        return said(check.promise.words.problem, wording);
    }
    return {};
}

QString documentKindSentence(const DocumentKindCheck &check, const QString &name, Wording wording)
{
    switch (check.result) {
    case DocumentKindCheck::Result::Fits:
        break;
    case DocumentKindCheck::Result::Unreadable:
        //: A document that could not be opened for reading: %1 is its file name, %2 the system's reason.
        return said(QT_TRANSLATE_NOOP("DocumentKind", "%1 cannot be read (%2)."), wording)
            .arg(name, check.readError);
    case DocumentKindCheck::Result::Mismatch:
        return said(check.promise.words.namedProblem, wording).arg(name);
    }
    return {};
}

QString documentKindProblem(QIODevice &file, const DocumentPromise &promise)
{
    return documentKindProblemText(checkDocumentKind(file, promise));
}

QString documentKindProblem(const QString &path)
{
    return documentKindProblemText(checkDocumentKind(path));
}

} // namespace tavrin
