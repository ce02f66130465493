// The held keys.
#include "host/ui/key_state.h"

#include <bitset>

namespace host {

namespace {

// Keeps one shared record of held keys with two sources that do not overwrite each other: the last
// mouse event's modifiers and a bit for each pressed key. The queries combine both, so a key
// released by key-up still reads as down while the mouse modifiers name it.
struct HeldKeys {
    KeyModifiers mouse;                       // carried by the last mouse event
    // Indexed by key code, so the extra bit gives 0xFE a place; bit 0 stays unused.
    std::bitset<kLastVirtualKey + 1> pressed; // by key-down events, until key-up
};

HeldKeys& Held()
{
    static HeldKeys held;
    return held;
}

bool InRange(int virtualKey)
{
    return virtualKey > 0 && virtualKey <= kLastVirtualKey;
}

// The code must be in range: bitset::test throws beyond its size. KeyState checks first, and
// HeldModifiers passes constants.
bool Pressed(int virtualKey)
{
    return Held().pressed.test(static_cast<std::size_t>(virtualKey));
}

// Whether the mouse event's modifiers hold the key.
bool HeldByMouse(int virtualKey)
{
    const KeyModifiers& m = Held().mouse;
    switch (virtualKey) {
        case kVirtualKeyShift:
            return m.shift;
        case kVirtualKeyControl:
            return m.ctrl;
        case kVirtualKeyAlt:
            return m.alt;
        case kVirtualKeyTab:
            return m.tab;
        case kVirtualKeyLeft:
            return m.leftArrow;
        case kVirtualKeyRight:
            return m.rightArrow;
        default:
            return false;
    }
}

}  // namespace

void SetHeldModifiers(KeyModifiers held)
{
    Held().mouse = held;
}

KeyModifiers HeldModifiers()
{
    // Merges into a copy. Writing the pressed keys into the mouse modifiers would keep them down
    // after their release.
    KeyModifiers held = Held().mouse;
    held.shift = held.shift || Pressed(kVirtualKeyShift);
    held.ctrl = held.ctrl || Pressed(kVirtualKeyControl);
    held.alt = held.alt || Pressed(kVirtualKeyAlt);
    held.tab = held.tab || Pressed(kVirtualKeyTab);
    held.leftArrow = held.leftArrow || Pressed(kVirtualKeyLeft);
    held.rightArrow = held.rightArrow || Pressed(kVirtualKeyRight);
    return held;
}

void PressKey(int virtualKey)
{
    // Presses are not counted, so one release undoes any number of them.
    if (InRange(virtualKey))
        Held().pressed.set(static_cast<std::size_t>(virtualKey));
}

void ReleaseKey(int virtualKey)
{
    if (InRange(virtualKey))
        Held().pressed.reset(static_cast<std::size_t>(virtualKey));
}

void ReleaseAllKeys()
{
    Held() = HeldKeys{};
}

void ApplyKeyTransition(const KeyTransition& key)
{
    if (key.down)
        PressKey(key.virtualKey);
    else
        ReleaseKey(key.virtualKey);
}

short KeyState(int virtualKey)
{
    // As a short this is -32768, so a caller can test for a value below 0.
    constexpr short kDown = static_cast<short>(0x8000);
    if (!InRange(virtualKey))
        return 0;
    return Pressed(virtualKey) || HeldByMouse(virtualKey) ? kDown : 0;
}

}  // namespace host
