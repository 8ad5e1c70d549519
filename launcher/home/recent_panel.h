#pragma once

class HomeActionSet;
class QVBoxLayout;
class RecentTable;

namespace tavrin {

// The "Recent Files" panel, added to `column`: its heading, the table (filled later from the
// recent stores) and, in the table's place while it has no rows, the empty state. "View All Recent
// Files" and the empty state's Open and New offer the commands' actions.
RecentTable *buildRecentPanel(QVBoxLayout *column, const HomeActionSet &actions);

} // namespace tavrin
