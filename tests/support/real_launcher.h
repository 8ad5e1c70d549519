#pragma once

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>

namespace tavrin::test {

// A real launcher process on the current X display, driven from outside with the pointer, the
// way a person uses it.
class RealLauncher
{
public:
    RealLauncher() = default;
    ~RealLauncher();
    RealLauncher(const RealLauncher &) = delete;
    RealLauncher &operator=(const RealLauncher &) = delete;

    // Starts `program` and waits for its home window; false when it does not appear.
    bool start(const QString &program, int timeoutMs = 30000);
    // Brings the home window to the front and clicks the tile at `index` (catalogue order).
    void clickTile(int index);
    // Stops the launcher by its process id.
    void stop();

    QString windowId() const { return m_windowId; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QString m_windowId;
    QList<QPoint> m_tileCentres;
};

// Runs a command and returns its standard output, trimmed (empty when it does not finish).
QString runCommand(const QString &program, const QStringList &arguments, int timeoutMs = 10000);

} // namespace tavrin::test
