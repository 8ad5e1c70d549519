#include "print_plan.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavrin {

QStringList orderedPrinters(const QStringList &names, const QString &defaultName)
{
    QStringList ordered = names;
    if (ordered.removeAll(defaultName) > 0)
        ordered.prepend(defaultName);
    return ordered;
}

QString noPrinterText()
{
    // Under the window's heading: the window is where it is shown.
    //: "Print Center" is the program's name and stays as it is
    return QCoreApplication::translate("tavrin::PrintCenterWindow",
                                       "No printer is installed. Add a printer in your system's printer "
                                       "settings, then open Print Center again.");
}

} // namespace tavrin
