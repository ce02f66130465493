// Which modifier keys the user holds down, as the host keeps it: scripts and tests set it, key
// handling and accelerators read it. Only Shift, Ctrl, Alt, Tab and the left and right arrow keys
// are tracked.
#pragma once

#include "host/export.h"
#include "host/ui/input_events.h"

namespace host {

// The platform's virtual-key codes of the tracked keys.
constexpr int kVirtualKeyTab = 0x09;
constexpr int kVirtualKeyShift = 0x10;
constexpr int kVirtualKeyControl = 0x11;
constexpr int kVirtualKeyAlt = 0x12;
constexpr int kVirtualKeyLeft = 0x25;
constexpr int kVirtualKeyRight = 0x27;

HOST_API void SetHeldModifiers(KeyModifiers held);
HOST_API KeyModifiers HeldModifiers();

// Negative (high bit set) while the tracked key virtualKey is held, else 0; 0 for other keys.
HOST_API short KeyState(int virtualKey);

}  // namespace host
