#include "edition_channel.h"

#include "foreground.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Tavrin {

namespace {

// How long a later start waits for the running window to answer before it opens its own.
constexpr int kAnswerMs = 3000;

const QByteArray kTaken("taken\n");

} // namespace

EditionChannel::EditionChannel(const QString &applicationName, QObject *parent)
    : QObject(parent)
    , m_name(socketName(applicationName))
{
}

QString EditionChannel::socketName(const QString &applicationName)
{
    QString key = applicationName.toLower();
    key.replace(QLatin1Char(' '), QLatin1Char('-'));
#ifdef Q_OS_WIN
    // A named pipe: one name space for the machine, so the user's name keeps sessions apart.
    return key + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    // The runtime folder is the user's own (mode 0700) and goes with the session.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(key + QStringLiteral(".socket"));
#endif
}

bool EditionChannel::handOver(const QString &document) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    // The running window comes forward on its own request, which the platform would refuse it.
    tavrin::platform::allowAnyProcessToTakeForeground();
    socket.write(document.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return false;
    }
    return socket.readLine() == kTaken;
}

bool EditionChannel::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Left behind by a window that ended without closing it: handOver() found nobody there.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QString document = QString::fromUtf8(socket->readLine()).chopped(1);
                socket->write(kTaken);
                socket->flush();
                emit documentRequested(document);
            });
        }
    });
    return true;
}

} // namespace Tavrin
