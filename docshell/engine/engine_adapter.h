#pragma once

#include "engine_discovery.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace Tavrin {

// The document shell's contact with the office engine: finds the program once, at construction,
// and starts its components detached. Failures reach the user through engineError.
class EngineAdapter : public QObject
{
    Q_OBJECT

public:
    explicit EngineAdapter(QObject *parent = nullptr);
    // Discovery over the given sources instead of the installed ones (tests).
    explicit EngineAdapter(const EngineSources &sources, QObject *parent = nullptr);

    QString sofficePath() const;
    bool isAvailable() const;

    // Starts the engine with `componentSwitch`, "--norestore", the suite profile, `extraArgs` and
    // `filePath` (when not empty, as an absolute path), each as one argument; returns whether the
    // process was created.
    bool openInComponent(const QString &componentSwitch, const QString &filePath, const QStringList &extraArgs);

    // Has the engine print `filePath` on its default printer ("-p"), on the suite profile; returns
    // whether the process was created.
    bool printDocument(const QString &componentSwitch, const QString &filePath);

    // The arguments an engine start gets ahead of the document: `componentSwitch`, then
    // `leading`, then the suite profile when `profileRoot` is not empty. Pure.
    static QStringList startArguments(const QString &componentSwitch, const QStringList &leading,
                                      const QString &profileRoot);

signals:
    void engineError(const QString &message);

private:
    void discover(const EngineSources &sources);
    // Seeds the suite profile for a start; its folder, or empty when the engine must use its own.
    QString preparedProfileRoot() const;
    bool start(const QStringList &arguments);

    QString m_sofficePath;
};

} // namespace Tavrin
