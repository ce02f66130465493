// The hidden window that owns the blinking mark's timer (timer 91): each tick sends
// KX_STBBLINK_OFF or KX_STBBLINK_ON to the current drawing, which hide or show the mark; the
// fifth hide ends the blinking, erasing the mark unless it is to stay.
#pragma once

#include "host/db/ids.h"
#include "host/ui/window_handle.h"

#include <cstdint>

class CBlinkDlg {
public:
    static constexpr std::uintptr_t kTimerId = 91;

    // The window owned by the host's main window; never shown.
    CBlinkDlg();
    ~CBlinkDlg();  // stops the timer and destroys the window
    CBlinkDlg(const CBlinkDlg&) = delete;
    CBlinkDlg& operator=(const CBlinkDlg&) = delete;

    bool IsCreated() const { return !m_window.IsNull() && m_window.Exists(); }
    // Takes the hatch as the mark (an earlier one is forgotten as it is) and starts the timer.
    void StartBlink(host::ObjectId hatch, std::uint32_t intervalMs, int blinkCount);
    void ShowMark();
    void HideMark();
    void OnTimer(std::uintptr_t id);

private:
    host::WindowHandle m_window;
    std::uint32_t m_intervalMs = 500;
    int m_blinkCount = 5;
    bool m_finished = false;
    host::ObjectId m_mark;
    int m_hideCounter = 0;
    bool m_shown = false;
};
