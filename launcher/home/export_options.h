#pragma once

#include <QString>

#include <functional>

class QObject;
class QVBoxLayout;

namespace tavrin {

// "Export Options": its title and one button per format, added to `column`; a button runs `run`
// with its action key.
void buildExportOptions(QVBoxLayout *column, QObject *context, const std::function<void(const QString &key)> &run);

} // namespace tavrin
