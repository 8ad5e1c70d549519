#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The printers as the window lists them: the system's default first, the others in their order.
QStringList orderedPrinters(const QStringList &names, const QString &defaultName);

// The sentence the window shows when the system has no printer.
QString noPrinterText();

} // namespace tavrin
