/*
 * Makes real documents for the tests by writing a plain source file into a temporary folder inside
 * `folder`, having the engine convert it headless into the wanted format, and moving the result to
 * its final name. sourceFor and sourceSuffix must agree, because the source's suffix decides how
 * the engine reads the content, and that content carries the marker a test looks for later. The
 * temporary folder goes away when makeEngineDocument returns, along with the source and anything a
 * failed conversion left behind. pdfText reads a PDF's text back through pdftotext.
 */
#include "engine_documents.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Builds the source content for `extension`. For "xlsx" it is a comma-separated table whose first
// cell is the marker, for "pptx" a flat presentation with the marker in a single text frame, and
// for anything else a text file whose first line is the marker. For example, marker "M" with
// "xlsx" gives "M,2,3\n4,5,6\n".
QByteArray sourceFor(const QString &extension, const QString &marker)
{
    const QByteArray m = marker.toUtf8();
    if (extension == QLatin1String("xlsx"))
        return m + ",2,3\n4,5,6\n";
    if (extension == QLatin1String("pptx"))
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
               " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
               " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
               " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
               " xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\""
               " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
               "<office:body><office:presentation><draw:page draw:name=\"page1\">"
               "<draw:frame svg:x=\"2cm\" svg:y=\"2cm\" svg:width=\"20cm\" svg:height=\"5cm\"><draw:text-box>"
               "<text:p>" + m + "</text:p></draw:text-box></draw:frame>"
               "</draw:page></office:presentation></office:body></office:document>\n";
    return m + "\nA document made for the engine tests.\n";
}

// Must stay in step with sourceFor: csv for xlsx, fodp for pptx and txt for everything else, so
// the engine reads each source as the kind of document it holds.
QString sourceSuffix(const QString &extension)
{
    if (extension == QLatin1String("xlsx"))
        return QStringLiteral("csv");
    if (extension == QLatin1String("pptx"))
        return QStringLiteral("fodp");
    return QStringLiteral("txt");
}

} // namespace

QString makeEngineDocument(const QString &folder, const QString &fileName, const QString &extension,
                           const QString &marker, const QString &engine, const QString &profileDir)
{
    // The XXXXXX becomes a unique name, so several documents can be made in the same `folder`
    // without their work files meeting.
    QTemporaryDir work(folder + QStringLiteral("/make-XXXXXX"));
    if (!work.isValid())
        return {};
    const QString source = work.filePath(QStringLiteral("source.") + sourceSuffix(extension));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(sourceFor(extension, marker));
    file.close();

    QStringList arguments;
    // UserInstallation takes a file URL, so the profile path is passed fully encoded as one.
    if (!profileDir.isEmpty())
        arguments << QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileDir).toString(QUrl::FullyEncoded);
    arguments << QStringLiteral("--headless") << QStringLiteral("--convert-to") << extension
              << QStringLiteral("--outdir") << work.path() << source;
    QProcess convert;
    convert.start(engine, arguments);
    // The engine gets three minutes (180000 ms). On timeout it is killed and waited for, so no
    // engine process outlives this call, and the caller sees an empty path.
    if (!convert.waitForFinished(180000)) {
        convert.kill();
        convert.waitForFinished();
        return {};
    }
    // The exit code is not checked; success is judged by the output file. The engine names it
    // after the source with the new extension, so source.csv converted to xlsx becomes
    // source.xlsx. QFile::rename does not overwrite, so an existing target also gives an empty
    // result.
    const QString made = work.filePath(QStringLiteral("source.") + extension);
    const QString target = folder + QLatin1Char('/') + fileName;
    if (!QFile::exists(made) || !QFile::rename(made, target))
        return {};
    return target;
}

QString pdfText(const QString &pdfPath)
{
    QProcess pdftotext;
    // The "-" argument makes pdftotext write to standard output, which is read once it exits.
    // After a 30-second timeout the process is killed and an empty string is returned.
    pdftotext.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000)) {
        pdftotext.kill();
        pdftotext.waitForFinished();
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
