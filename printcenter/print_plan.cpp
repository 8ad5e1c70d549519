#include "print_plan.h"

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
    return QStringLiteral("No printer is installed. Add a printer in your system's printer settings, then open "
                          "Print Center again.");
}

} // namespace tavrin
