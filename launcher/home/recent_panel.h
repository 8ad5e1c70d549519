#pragma once

#include <functional>

class QObject;
class QVBoxLayout;
class RecentTable;

namespace tavrin {

// What the recent files panel asks of the window.
struct RecentPanelCommands
{
    std::function<void()> viewAll;     // "View All Recent Files"
    std::function<void()> open;        // the empty state's Open
    std::function<void()> newDocument; // the empty state's New
};

// The "Recent Files" panel, added to `column`: its heading, the table (filled later from the
// recent stores) and, in the table's place while it has no rows, the empty state.
RecentTable *buildRecentPanel(QVBoxLayout *column, QObject *context, const RecentPanelCommands &commands);

} // namespace tavrin
