#pragma once

#include <functional>

class QObject;
class QWidget;

namespace tavrin {

// Calls `then` once `window` has painted its first frame (after that paint has finished), so that
// work nothing on screen needs yet does not compete with it; not at all when `context` is gone.
void whenFirstPainted(QWidget *window, QObject *context, std::function<void()> then);

} // namespace tavrin
