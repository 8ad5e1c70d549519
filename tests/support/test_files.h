#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrin::test {

// Writes `content` to `path`, creating missing folders; `executable` adds the owner's execute bit.
bool writeTestFile(const QString &path, const QByteArray &content, bool executable = false);

// The whole content of `path`, or an empty array when it cannot be read.
QByteArray readTestFile(const QString &path);

// The launch decisions in the launch log at `logPath`, oldest first, each without its
// "timestamp | " head; the title sweep's notes, which come at no fixed point, are left out.
QStringList launchLogMessages(const QString &logPath);

// "-env:UserInstallation=" with the file URL of the suite's engine profile under the current
// (temporary) home: what every engine start of the suite carries.
QString suiteProfileArgument();

// An edition's engine arguments as expected: `componentSwitch`, "--norestore", the suite profile,
// then `rest`.
QStringList editionEngineArguments(const QString &componentSwitch, const QStringList &rest = {});

} // namespace tavrin::test
