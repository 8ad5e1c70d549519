#pragma once

#include <QString>
#include <QStringList>

// The pieces of an engine command line that every program of the suite hands over the same way.
namespace tavrin {

// "-env:UserInstallation=" and the profile folder's file URL: the engine then keeps its settings
// in that folder instead of its own default profile.
QString profileArgument(const QString &profileRoot);

// A document as the engine receives it: always an absolute path, so that no document name, such
// as "-p.docx" or "--headless", can be read as one of the engine's switches.
QString documentArgument(const QString &path);

// The engine programs to look for in this platform's standard locations, in order. Windows: both
// Program Files folders; elsewhere the system's engine.
QStringList platformEngineCandidates();

// Whether `path` may be run as the engine: an absolute path that exists. A relative candidate is
// never resolved against the current folder, where anybody could have planted a program.
bool acceptableEnginePath(const QString &path);

// The first acceptable candidate, exactly as written, or an empty string.
QString firstAcceptableEngine(const QStringList &candidates);

} // namespace tavrin
