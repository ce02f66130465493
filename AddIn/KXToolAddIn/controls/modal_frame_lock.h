// Runs a frame window modally: its owner stays disabled until the frame is closed, so a frame
// that works like a palette (the attribute placement) can be used as a dialog. Only one lock runs
// at a time.
#pragma once

#include "host/ui/window_handle.h"

#include <functional>

class CModalFrameLock {
public:
    // Makes the frame with the parent as its owner; null when it cannot be made.
    using FrameMaker = std::function<host::WindowHandle(host::WindowHandle parent, int resourceId)>;

    // The flag a run refuses (the old framework's "no parent disabling" bit).
    static constexpr unsigned kRefusedFlag = 0x40000000;
    static constexpr wchar_t kCaption[] = L"属性値記入";

    // Makes the frame (resourceId -1: none), gives it the caption, copies the placement of the
    // parent's top-level window when asked, and pumps until the frame is gone: true then. False
    // at once while another lock runs or when flags hold kRefusedFlag; false (a cancel) when the
    // frame cannot be made or the input ran out before it closed (the frame is then destroyed).
    // While it waits for input, a script may picture the frame and act on its controls.
    static bool Run(const FrameMaker& makeFrame, int resourceId, unsigned flags,
                    host::WindowHandle parent, bool copyPlacement);

    // Whether a lock is running now.
    static bool IsRunning();
};
