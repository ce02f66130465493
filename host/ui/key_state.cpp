// The held modifier keys.
#include "host/ui/key_state.h"

namespace host {

namespace {

KeyModifiers& Held()
{
    static KeyModifiers held;
    return held;
}

}  // namespace

void SetHeldModifiers(KeyModifiers held)
{
    Held() = held;
}

KeyModifiers HeldModifiers()
{
    return Held();
}

short KeyState(int virtualKey)
{
    constexpr short kDown = static_cast<short>(0x8000);
    const KeyModifiers& held = Held();
    switch (virtualKey) {
        case kVirtualKeyShift:
            return held.shift ? kDown : 0;
        case kVirtualKeyControl:
            return held.ctrl ? kDown : 0;
        case kVirtualKeyAlt:
            return held.alt ? kDown : 0;
        case kVirtualKeyTab:
            return held.tab ? kDown : 0;
        case kVirtualKeyLeft:
            return held.leftArrow ? kDown : 0;
        case kVirtualKeyRight:
            return held.rightArrow ? kDown : 0;
        default:
            return 0;
    }
}

}  // namespace host
