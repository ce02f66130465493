// Which keys the user holds down, as the host keeps it: scripts and tests set it, key handling,
// accelerators and commands read it. Two things hold a key: the modifiers the last mouse event
// carried (SetHeldModifiers), and key-down events that came out of the input queue (PressKey,
// until the matching ReleaseKey). A key is down while either holds it.
#pragma once

#include "host/export.h"
#include "host/ui/input_events.h"

namespace host {

// The platform's virtual-key codes of the keys named in code.
constexpr int kVirtualKeyTab = 0x09;
constexpr int kVirtualKeyShift = 0x10;
constexpr int kVirtualKeyControl = 0x11;
constexpr int kVirtualKeyAlt = 0x12;
constexpr int kVirtualKeyLeft = 0x25;
constexpr int kVirtualKeyRight = 0x27;
constexpr int kVirtualKeyZ = 0x5A;
constexpr int kVirtualKeyF11 = 0x7A;
// Virtual-key codes run from 1 to this.
constexpr int kLastVirtualKey = 0xFE;

// The modifiers of the last mouse event; the pressed keys stay as they are.
HOST_API void SetHeldModifiers(KeyModifiers held);
// The modifiers held either way.
HOST_API KeyModifiers HeldModifiers();

// Key-down and key-up of any virtual key; codes outside 1..kLastVirtualKey are ignored.
HOST_API void PressKey(int virtualKey);
HOST_API void ReleaseKey(int virtualKey);
// Lets go of every pressed key and clears the mouse modifiers (the process reset).
HOST_API void ReleaseAllKeys();
// Applies a key event taken from the input queue.
HOST_API void ApplyKeyTransition(const KeyTransition& key);

// Negative (high bit set) while virtualKey is held, else 0.
HOST_API short KeyState(int virtualKey);

}  // namespace host
