// The tip the tooltip combo and list boxes lay over an entry too long to read: a tracked tooltip
// owned by the control, in the highlight colours, without margins left and right, in the
// control's font. One per control, made when the control is attached.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/tool_tip.h"

#include <string>

namespace kxcomn {

// The timer that hides the tip once the pointer has left, and its period.
inline constexpr std::uintptr_t kEntryTipTimer = 1;
inline constexpr std::uint32_t kEntryTipPeriodMs = 80;

class KXCOMN_API EntryTip {
public:
    // Makes the tip window for control and registers the control as its tool; false when the
    // window cannot be made.
    bool Attach(host::WindowHandle control, bool borderless);
    // Shows text with its top-left corner at screen, in the given colours.
    void Show(const std::wstring& text, host::PointPx screen, host::Rgb textColor,
              host::Rgb backColor);
    void Hide();
    bool IsShown() const;
    host::WindowHandle Handle() const { return m_tip.Handle(); }

private:
    host::ToolTip m_tip;
    host::ToolInfo m_tool;
};

// The width of text in the window's font.
KXCOMN_API int TextWidthIn(host::WindowHandle window, const std::wstring& text);

}  // namespace kxcomn
