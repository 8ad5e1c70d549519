#pragma once

#include <windows.h>

#include <string>

// Commands for a Win32 test program whose main thread runs a message loop: standard input is read on
// a thread of its own, so that the main thread keeps answering its messages (and other processes'
// calls that wait for them) while no command comes.
namespace tavrin::wine {

// Each line of standard input arrives at the starting thread as this thread message; its lParam is
// a std::string made with new, which the receiver deletes. WM_QUIT follows the end of the input.
constexpr UINT kCommandMessage = WM_APP + 1;

// Starts the reader for the calling thread, after making sure that thread has a message queue.
void startCommandReader();

// Writes `text` and the closing line "end" to standard output in one go.
void answer(const std::string &text);

} // namespace tavrin::wine
