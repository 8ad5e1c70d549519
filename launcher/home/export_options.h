#pragma once

class HomeActionSet;
class QVBoxLayout;

namespace tavrin {

// "Export Options": its title and one button per format, added to `column`; a button triggers its
// command's action.
void buildExportOptions(QVBoxLayout *column, const HomeActionSet &actions);

} // namespace tavrin
