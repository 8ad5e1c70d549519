#include "engine_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace tavrin {

namespace {

// ooSetupVersion under org.openoffice.Setup/Product: the value the engine compares with the
// profile's last version to decide whether to greet the user as new.
QString readSetupVersion(QIODevice *device)
{
    QXmlStreamReader xml(device);
    bool inVersionProp = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("prop"))
                inVersionProp = xml.attributes().value(QLatin1String("http://openoffice.org/2001/registry"),
                                                       QLatin1String("name"))
                                == QLatin1String("ooSetupVersion");
            else if (inVersionProp && xml.name() == QLatin1String("value"))
                return xml.readElementText().trimmed();
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("prop")) {
            inVersionProp = false;
        }
    }
    return {};
}

} // namespace

QString installedEngineVersion(const QString &enginePath)
{
    if (enginePath.isEmpty())
        return {};
    // /usr/bin/soffice is a link into the engine's program folder.
    const QFileInfo program(QFileInfo(enginePath).canonicalFilePath());
    if (!program.exists())
        return {};
    QFile data(program.absoluteDir().filePath(QStringLiteral("../share/registry/main.xcd")));
    if (!data.open(QIODevice::ReadOnly))
        return {};
    const QString version = readSetupVersion(&data);
    static const QRegularExpression shape(QStringLiteral("^\\d+\\.\\d+$"));
    return shape.match(version).hasMatch() ? version : QString();
}

} // namespace tavrin
