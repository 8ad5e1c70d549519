/*
 * Reads and writes the two start-ahead switches in an INI file at the suite settings path. load
 * falls back to each field's default when a key is absent, so a missing file yields startAhead on
 * and startAtSignIn off.
 */
#include "engine_ahead_settings.h"

#include "suite_folders.h"

#include <QSettings>

namespace tavrin {

QString EngineAheadSettings::filePath()
{
    return suiteSettingsPath();
}

EngineAheadSettings EngineAheadSettings::load()
{
    const QSettings store(filePath(), QSettings::IniFormat);
    EngineAheadSettings settings;
    settings.startAhead = store.value(QStringLiteral("engine/startAhead"), settings.startAhead).toBool();
    settings.startAtSignIn = store.value(QStringLiteral("engine/startAtSignIn"), settings.startAtSignIn).toBool();
    return settings;
}

bool EngineAheadSettings::save() const
{
    QSettings store(filePath(), QSettings::IniFormat);
    store.setValue(QStringLiteral("engine/startAhead"), startAhead);
    store.setValue(QStringLiteral("engine/startAtSignIn"), startAtSignIn);
    // sync writes the file now, so the status read next reflects this write; save returns false on
    // any access or format error.
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace tavrin
