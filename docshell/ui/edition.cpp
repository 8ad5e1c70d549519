#include "edition.h"

#include "doc_window.h"
#include "edition_channel.h"
#include "look.h"
#include "program_arguments.h"
#include "suite_identity.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

namespace Tavrin {

Edition editionFor(AppKind kind)
{
    switch (kind) {
    case Write:
    case Sheets:
    case Present: {
        const Brand brand = brandFor(kind);
        return {brand.applicationName, kind, brand.iconPath};
    }
    default:
        return {};
    }
}

void applyEditionIdentity(const Edition &edition)
{
    tavrin::applySuiteIdentity(edition.applicationName);
    QGuiApplication::setWindowIcon(edition.iconPath.isEmpty() || !QFile::exists(edition.iconPath)
                                       ? QIcon()
                                       : QIcon(edition.iconPath));
}

QString startupDocument(const QStringList &arguments)
{
    return arguments.size() > 1 ? arguments.at(1) : QString();
}

} // namespace Tavrin

namespace Tavrin {

int runEdition(int argc, char **argv, AppKind kind)
{
    QApplication app(argc, argv);
    applyEditionIdentity(editionFor(kind));
    tavrin::look::applyLook(app, tavrin::look::Scheme::Day);
    // Read after the application object: Qt has taken its own options out of argv by then.
    const QString document = startupDocument(tavrin::platform::programArguments(argc, argv));
    // A window of this edition is open already: it takes the document, and this start ends.
    EditionChannel channel(editionFor(kind).applicationName);
    if (channel.handOver(document.isEmpty() ? QString() : QFileInfo(document).absoluteFilePath()))
        return 0;
    channel.listen();
    DocWindow window(kind, document);
    QObject::connect(&channel, &EditionChannel::documentRequested, &window,
                     [&window](const QString &path) { window.takeOver(path); });
    window.show();
    return app.exec();
}

} // namespace Tavrin
