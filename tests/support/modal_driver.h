#pragma once

#include "event_timeout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFileDialog;
class QObject;
class QWidget;

namespace tavrin::test {

// Runs `handle` on the next modal widget that opens (a message box or a file dialog), from the
// event loop that the modal widget runs itself. The product code shows its boxes unchanged.
// From the first call on, a watchdog also closes any modal widget that stays open while no
// handler waits for it (one that opens after a handler's deadline or after the handlers were
// cancelled), and fails the running test at once instead of letting the box wait for a click
// until CTest's time limit.
void whenModalAppears(std::function<void(QWidget *modal)> handle, int timeoutMs = kEventTimeoutMs);

// While the returned object lives, the modal widget open now is in the hands of a test step that
// runs the event loop while it checks it (waiting for the window manager's frame, pressing keys):
// the watchdog leaves it open.
std::unique_ptr<QObject> holdOpenModal();

// Drops every handler that is still waiting, so that a handler set up by one test function
// cannot act on a box of the next. Call it from the test's cleanup().
void cancelModalHandlers();

// Closes a modal as its least committal answer would: a message box by its first button, a
// dialog by rejecting it, anything else by closing it.
void closeModal(QWidget *modal);

// Runs the events already posted, and those they post in turn, until a sentinel queued behind
// them has run: whatever the step before set off through the event loop has happened by then.
void settleEvents();

// What a message box showed before it was closed by the driver.
struct SeenBox
{
    bool seen = false;
    QString title;
    QString text;
};

// Closes the next message box with its default or first button and reports what it said.
// Keep the returned pointer alive until the box has been shown.
std::shared_ptr<SeenBox> closeNextMessageBox(int timeoutMs = kEventTimeoutMs);

// One modal widget as the driver met it.
struct SeenModal
{
    enum class Kind { FileDialog, MessageBox, Other };
    Kind kind = Kind::Other;
    QString title;
    QString text;            // message boxes only
    QString directory;       // file dialogs only: the folder it opened in
    QStringList nameFilters; // file dialogs only
};

// Handles the next `count` modal widgets in the order they open, each once the previous one is
// gone: a file dialog gets the next of `fileAnswers` (an empty answer cancels it), a message box
// is closed with its default or first button, anything else is closed. Reports what it met.
// The first widget is waited for up to `timeoutMs`, each later one up to `nextTimeoutMs` (default:
// the same) from the moment the one before it was handled.
std::shared_ptr<QList<SeenModal>> handleModalsInTurn(int count, const QStringList &fileAnswers,
                                                     int timeoutMs = kEventTimeoutMs, int nextTimeoutMs = -1);

// Answers an open file dialog at once: chooses `path` and accepts, or cancels when `path` is
// empty. A dialog that refuses the answer is cancelled, so that the test fails instead of hanging.
void answerFileDialogNow(QFileDialog *dialog, const QString &path);

// Types `path` into the next file dialog and accepts it, or rejects the dialog when `path` is empty.
// The returned string is the dialog's window title.
std::shared_ptr<QString> answerNextFileDialog(const QString &path, int timeoutMs = kEventTimeoutMs);

} // namespace tavrin::test
