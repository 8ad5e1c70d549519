#pragma once

#include "engine_session.h"

#include <QObject>
#include <QString>

namespace Tavrin {

// The document shell's contact with the office engine: the suite's engine session, found once at
// construction, starting the edition's component windows. Failures reach the user through
// engineError.
class EngineAdapter : public QObject
{
    Q_OBJECT

public:
    explicit EngineAdapter(QObject *parent = nullptr);
    // Discovery over the given sources instead of the installed ones (tests).
    explicit EngineAdapter(const EngineSources &sources, QObject *parent = nullptr);

    QString sofficePath() const;
    bool isAvailable() const;
    const tavrin::EngineSession &session() const { return m_session; }

    // Starts the engine's `componentSwitch` window with `filePath` (when not empty) through the
    // engine session: the suite's switches and profile, handed over to a running suite instance.
    // Returns whether the process was created.
    bool openInComponent(const QString &componentSwitch, const QString &filePath);

signals:
    void engineError(const QString &message);

private:
    tavrin::EngineSession m_session;
};

} // namespace Tavrin
