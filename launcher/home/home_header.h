#pragma once

class QVBoxLayout;

namespace tavrin {

// The home screen's header (logo, the suite's name and tagline) and the gold rule under it,
// added to `root` in that order.
void buildHomeHeader(QVBoxLayout *root);

} // namespace tavrin
