// The command-line windows: plug-ins type into the command line by sending character messages to
// one of them, as a user's keys would arrive.
#pragma once

#include <cstdint>

#include "host/export.h"
#include "host/ui/window_handle.h"

namespace host {

enum class CommandLineKind { Docked, Text };

// The command-line window of that kind, created hidden on first use (and again after it was
// destroyed). Character messages (messages.h kChar, the character in wParam) feed the command
// loop: characters gather into a word; a blank, Tab, CR or LF puts the word (a TypedText) at the
// back of the input queue, where the waiting prompt or the command prompt takes it, and a
// separator with no word before it is an Enter (SplitSentText's rules); backspace
// drops the last gathered character; Esc (27) drops the gathered word and, while a drag runs,
// goes to the front of the input queue as that drag's answer (it ends cancelled, its command goes
// on); otherwise it cancels the commands running in the current document (CancelRunningCommands).
HOST_API WindowHandle CommandLineWindow(CommandLineKind kind);
// The owner of the Esc typed on the command line during a drag: it was typed before anything
// sent after it, which must wait until the drag has taken it.
HOST_API std::uint64_t TypedEscapeOwner();  // an InputQueue::Owner

// The characters typed into that window and not yet queued.
HOST_API std::wstring CommandLinePendingText(CommandLineKind kind);

}  // namespace host
