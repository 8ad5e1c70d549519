// Pushes numbered entries into an edition's recent store, as an edition process would:
//   recent_pusher <application name> <prefix> <count>
// HOME and the XDG folders come from the calling test. Exits with the number of failed pushes.
#include "recent_store.h"

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 100;
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
    QCoreApplication::setApplicationName(arguments.at(1));
    QStandardPaths::setTestModeEnabled(true); // as the calling test's temporary home does
    int failed = 0;
    const int count = arguments.at(3).toInt();
    for (int i = 1; i <= count; ++i) {
        if (!Tavrin::RecentStore::push(QStringLiteral("%1%2.docx").arg(arguments.at(2)).arg(i)))
            ++failed;
    }
    return failed;
}
