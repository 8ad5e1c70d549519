#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace Tavrin {

// One window per edition per user session. The first start of an edition listens on a local
// socket in the user's runtime folder; a later start hands its document (or nothing: "come
// forward") to it there and exits instead of opening a second window.
class EditionChannel : public QObject
{
    Q_OBJECT

public:
    // `applicationName`: the edition's ("Tavrin Write"), which names the socket.
    explicit EditionChannel(const QString &applicationName, QObject *parent = nullptr);

    // Where the socket of `applicationName` lives for this user.
    static QString socketName(const QString &applicationName);

    // Hands `document` (an absolute path, or empty) to a running window of the edition; true when
    // one took it, false when none answers.
    bool handOver(const QString &document) const;

    // Starts taking the hand-overs of later starts; false when the socket cannot be made.
    bool listen();

signals:
    // A later start asked for `document` (empty: only to bring the window forward).
    void documentRequested(const QString &document);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace Tavrin
