// Accelerator tables: key combinations that stand for commands. A table belongs to a window (a
// frame or a dialog); the pump turns a key-down aimed at that window or one of its descendants
// into kCommand (code 1, the accelerator code) to the table's owner instead of dispatching the key.
#pragma once

#include "host/export.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <vector>

namespace host {

namespace notify {
constexpr int kAccelerator = 1;  // kCommand's code for a command an accelerator gave
}  // namespace notify

struct Accelerator {
    int virtualKey = 0;  // the platform's virtual-key code ('A'-'Z' and '0'-'9' as their letters)
    KeyModifiers modifiers{};  // must match the held modifiers exactly
    int commandId = 0;
    friend bool operator==(const Accelerator&, const Accelerator&) = default;
};

// Gives owner its table (replacing any it had); an empty table takes it away. False for a dead
// window or a command id outside 1-65535. The table goes with the window.
HOST_API bool AttachAccelerators(WindowHandle owner, std::vector<Accelerator> table);
// The owner's table; empty when it has none.
HOST_API std::vector<Accelerator> AcceleratorsOf(WindowHandle owner);

// What the pump does with each message before it is dispatched: for a key-down (kKeyDown or
// kSysKeyDown, wParam the virtual key) aimed at a window with a table, or with a table on one of
// its ancestors (the nearest wins), finds the entry for the key and the held modifiers and sends
// kCommand (command id, code 1) to the table's owner. True when it did: the key is not dispatched.
// An owner that is disabled takes no accelerators.
HOST_API bool ApplyAccelerators(const Message& message);

}  // namespace host
