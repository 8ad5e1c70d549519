#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tavrin::test {

// A CUPS server of the test's own: its configuration, spool and logs in a temporary folder, a
// unix socket there as its only listener, started and stopped with this object. CUPS_SERVER
// points the test's clients (Qt Print Support, lpadmin, the engine) at it while it lives.
//
// Its PDF printer is a queue whose driver ends in CUPS's own PDF filter and whose device is a
// file in the temporary folder. (The cups-pdf backend reads its settings only from the
// system's /etc/cups and writes into the job owner's real home folder, so it cannot run
// privately.)
class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // Starts cupsd and waits for its socket; false with the reason in error() otherwise.
    bool start();
    // Adds a PDF printer that writes each job to `outputFile`; `makeDefault` sets it as the default.
    bool addPdfPrinter(const QString &name, const QString &outputFile, bool makeDefault);
    QString error() const { return m_error; }
    QString folder() const { return m_dir.path(); }

private:
    bool runAdmin(const QStringList &arguments);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QByteArray m_savedServer;
    QString m_error;
};

} // namespace tavrin::test
