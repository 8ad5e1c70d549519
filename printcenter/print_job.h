#pragma once

#include "print_plan.h"
#include "process_tree.h"

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <memory>

namespace tavrin {

// Prints documents one after the other through the engine, without blocking: one engine run per
// document, each on the suite profile (prepared first, as every engine start of the suite is).
class PrintJob : public QObject
{
    Q_OBJECT

public:
    PrintJob(const QString &soffice, const QString &applicationDir, const QString &printer, int copies,
             const QStringList &documents, QObject *parent = nullptr);
    ~PrintJob() override;

    void start();
    bool isRunning() const { return m_running; }

signals:
    void documentDone(int index, const tavrin::PrintResult &result);
    void finished();

private:
    void startNext();
    void conclude(bool started, bool normalExit, int exitCode);

    QString m_soffice;
    QString m_applicationDir;
    QString m_printer;
    int m_copies = 1;
    QStringList m_documents;
    int m_next = 0;
    bool m_running = false;
    QString m_profileRoot;
    std::unique_ptr<QProcess> m_engine;
    std::unique_ptr<tavrin::platform::ProcessTree> m_tree;
};

} // namespace tavrin
