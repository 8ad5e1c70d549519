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

    // Starts the engine with `componentSwitch`, "--norestore", `extraArgs` and `filePath` (when
    // not empty), each as one argument; returns whether the process was created.
    bool openInComponent(const QString &componentSwitch, const QString &filePath, const QStringList &extraArgs);

signals:
    void engineError(const QString &message);

private:
    void discover(const EngineSources &sources);

    QString m_sofficePath;
};

} // namespace Tavrin
