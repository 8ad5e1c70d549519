/*
 * Runs a cupsd of the test's own. start() creates the folder tree, writes cups-files.conf,
 * cupsd.conf and a PPD into the temporary folder, then launches cupsd in the foreground on a unix
 * socket there. It then sets CUPS_SERVER to that socket and polls lpstat until the server answers.
 * addPdfPrinter relies on a successful start, because lpadmin reaches the server only through
 * CUPS_SERVER. The destructor stops cupsd and restores CUPS_SERVER as it was when the object was
 * constructed. Every failure leaves its reason in m_error.
 */
#include "private_cups.h"

#include "event_timeout.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tavrin::test {

namespace {

// A PostScript-free driver: CUPS's pdftopdf output goes to the device as it is.
constexpr char kPdfPrinterPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TAVRPDF.PPD"
*Manufacturer: "Corvane Systems"
*Product: "(Test PDF Printer)"
*ModelName: "Test PDF Printer"
*ShortNickName: "Test PDF Printer"
*NickName: "Test PDF Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)PPD";

// Fails if the file cannot be opened or if fewer bytes are written than given. Truncation means a
// second call replaces the earlier content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// CUPS_SERVER is read here, before start() changes it. A null array records that it was unset,
// which the destructor tells apart from an empty value.
PrivateCups::PrivateCups()
    // Short: the socket path must fit a unix socket address.
    : m_dir(QStringLiteral("/tmp/tvcups-XXXXXX"))
    , m_savedServer(qgetenv("CUPS_SERVER"))
{
}

PrivateCups::~PrivateCups()
{
    // cupsd gets ten seconds to exit after SIGTERM. After that it is killed and given five more
    // seconds.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
    // The variable is unset again if it was absent before, rather than left as an empty string.
    if (m_savedServer.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", m_savedServer);
}

bool PrivateCups::start()
{
    // QTemporaryDir is invalid when the folder could not be created; nothing else is attempted
    // then.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QDir dir(m_dir.path());
    // These are the folders named in the configuration below. mkpath's results are not checked; a
    // missing folder shows up later as a cupsd failure.
    for (const char *name : {"root", "spool", "tmp", "cache", "state", "log", "out"})
        dir.mkpath(QLatin1String(name));
    // The filters run as the server's unprivileged user; they need to reach the temporary folders.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(m_dir.path(), open);
    // tmp and out also get group and other write, because filters write temporary files to tmp and
    // the file device writes printed jobs into out.
    for (const char *name : {"tmp", "out"})
        QFile::setPermissions(dir.filePath(QLatin1String(name)), open | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    // The socket lives in the short /tmp/tvcups-XXXXXX folder so that its path stays within the
    // unix socket address limit.
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    const QByteArray files = QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                            "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                            "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                            "SystemGroup root\nFileDevice Yes\n")
                                 .arg(m_dir.path())
                                 .toUtf8();
    // The only listener is the socket, and every location is open without authentication, so
    // lpadmin can add printers with no credentials.
    const QByteArray server = QStringLiteral("LogLevel info\nListen %1\nBrowsing Off\nWebInterface No\n"
                                             "DefaultAuthType None\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                             "</Policy>\n")
                                  .arg(socket)
                                  .toUtf8();
    if (!writeFile(dir.filePath(QStringLiteral("root/cups-files.conf")), files)
        || !writeFile(dir.filePath(QStringLiteral("root/cupsd.conf")), server)
        || !writeFile(dir.filePath(QStringLiteral("pdf-printer.ppd")), kPdfPrinterPpd)) {
        m_error = QStringLiteral("the configuration could not be written");
        return false;
    }
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(dir.filePath(QStringLiteral("log/cupsd-output")));
    // -f keeps cupsd in the foreground so that QProcess tracks and stops the real server. -c and
    // -s point it at the two files written above.
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("root/cupsd.conf")),
                   QStringLiteral("-s"), dir.filePath(QStringLiteral("root/cups-files.conf"))});
    if (!m_cupsd.waitForStarted(kEventTimeoutMs)) {
        m_error = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // This is set only after cupsd has started, so lpstat and every later client in this process
    // talk to the private server.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // Ready once lpstat reaches it through the socket.
    const QDeadlineTimer deadline(kEventTimeoutMs);
    // The loop ends early if cupsd exits. Each lpstat attempt may itself take up to the full
    // timeout, and attempts are 50 ms apart.
    while (!deadline.hasExpired() && m_cupsd.state() == QProcess::Running) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        if (lpstat.waitForFinished(kEventTimeoutMs) && lpstat.readAllStandardOutput().contains("is running"))
            return true;
        QThread::msleep(50);
    }
    // Only the last 2000 bytes of the server's error log go into the message.
    QFile log(dir.filePath(QStringLiteral("log/error_log")));
    m_error = QStringLiteral("cupsd did not answer; its log: ")
              + QString::fromUtf8(log.open(QIODevice::ReadOnly) ? log.readAll().right(2000) : QByteArray());
    return false;
}

bool PrivateCups::addPdfPrinter(const QString &name, const QString &outputFile, bool makeDefault)
{
    if (!runAdmin({QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file://") + outputFile,
                   QStringLiteral("-P"), QDir(m_dir.path()).filePath(QStringLiteral("pdf-printer.ppd")),
                   QStringLiteral("-E")}))
        return false;
    // When makeDefault is false, the first lpadmin call's result alone decides the return value.
    return !makeDefault || runAdmin({QStringLiteral("-d"), name});
}

bool PrivateCups::runAdmin(const QStringList &arguments)
{
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    admin.start(QStringLiteral("lpadmin"), arguments);
    // A timeout, a crash and a non-zero exit all count as failure. The message holds the arguments
    // and lpadmin's merged output.
    if (!admin.waitForFinished(kEventTimeoutMs) || admin.exitStatus() != QProcess::NormalExit
        || admin.exitCode() != 0) {
        m_error = QStringLiteral("lpadmin %1 failed: %2")
                      .arg(arguments.join(QLatin1Char(' ')), QString::fromUtf8(admin.readAll()));
        return false;
    }
    return true;
}

} // namespace tavrin::test
