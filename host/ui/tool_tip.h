// Tooltips: a top-level popup window that shows the text of a tool (a rectangle of a window, or a
// tracked tip placed by its owner). Its window text is the text it shows and its rectangle where
// it shows it, so tests can read both. Mouse messages relayed to it start the initial-delay
// timer; the tip shows when it fires and hides after the auto-pop delay (host clock).
#pragma once

#include "host/export.h"
#include "host/ui/font_object.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

namespace msg {
constexpr MessageId kToolTipActivate = kUser + 1;      // wParam: 1 active
constexpr MessageId kToolTipSetDelayTime = kUser + 3;  // wParam: kind, lParam: ms (low 16 bits)
constexpr MessageId kToolTipRelayEvent = kUser + 7;    // lParam: const Message*
constexpr MessageId kToolTipGetToolCount = kUser + 13;
constexpr MessageId kToolTipTrackActivate = kUser + 17;  // wParam: 1 show, lParam: const ToolInfo*
constexpr MessageId kToolTipTrackPosition = kUser + 18;  // lParam: MakeLParam(x, y), screen
constexpr MessageId kToolTipSetBackColor = kUser + 19;   // wParam: RgbValue
constexpr MessageId kToolTipSetTextColor = kUser + 20;
constexpr MessageId kToolTipGetDelayTime = kUser + 21;  // wParam: kind
constexpr MessageId kToolTipGetBackColor = kUser + 22;
constexpr MessageId kToolTipGetTextColor = kUser + 23;
constexpr MessageId kToolTipSetMaxTipWidth = kUser + 24;  // lParam: px (-1: none); answers previous
constexpr MessageId kToolTipGetMaxTipWidth = kUser + 25;
constexpr MessageId kToolTipSetMargin = kUser + 26;  // lParam: const RectPx*
constexpr MessageId kToolTipGetMargin = kUser + 27;  // lParam: RectPx*
constexpr MessageId kToolTipPop = kUser + 28;
constexpr MessageId kToolTipAddTool = kUser + 50;        // lParam: const ToolInfo*; answers 1
constexpr MessageId kToolTipDelTool = kUser + 51;        // lParam: const ToolInfo* (window and id)
constexpr MessageId kToolTipUpdateTipText = kUser + 57;  // lParam: const ToolInfo*
}  // namespace msg

// Delay kinds; kDelayAutomatic sets all three from one value.
constexpr int kDelayAutomatic = 0;
constexpr int kDelayReshow = 1;
constexpr int kDelayAutoPop = 2;
constexpr int kDelayInitial = 3;

// ToolInfo::flags.
constexpr unsigned kToolIdIsWindow = 0x1;  // id is a window handle's value; rect: its client area
constexpr unsigned kToolTrack = 0x20;      // shown only by TrackActivate
constexpr unsigned kToolAbsolute = 0x80;   // TrackPosition places the tip's top-left corner

struct ToolInfo {
    unsigned flags = 0;
    WindowHandle window{};  // the window the tool belongs to
    std::uintptr_t id = 0;
    RectPx rect{};  // in window's client coordinates
    std::wstring text{};
};

// Notes a tip a user now sees in the transcript, as one line "tooltip: TEXT" with its line
// breaks shown as "\n": a tip window does on showing or changing its text, and a plug-in that
// draws its tip on the view itself does when it draws one.
HOST_API void RecordShownTip(std::wstring_view text);

// The procedure of the "ToolTip" class.
HOST_API LResult ToolTipProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API ToolTip : public Window {
public:
    ~ToolTip() override;
    // Creates the (hidden) tip window owned by owner's top-level window.
    bool Create(WindowHandle owner);
    bool AddTool(const ToolInfo& tool);
    void DeleteTool(WindowHandle window, std::uintptr_t id);
    void UpdateTipText(WindowHandle window, std::uintptr_t id, std::wstring_view text);
    int ToolCount() const;
    void Activate(bool active);
    void TrackActivate(bool show, WindowHandle window, std::uintptr_t id);
    void TrackPosition(PointPx screen);
    void RelayEvent(const Message& m);
    void Pop();
    int MaxTipWidth() const;
    int SetMaxTipWidth(int widthPx);  // -1: no limit; returns the previous
    RectPx Margin() const;
    void SetMargin(const RectPx& margin);
    int DelayTime(int kind) const;  // -1 for a kind outside 1-3
    void SetDelayTime(int kind, int ms);
    Rgb TextColor() const;
    Rgb BackColor() const;
    void SetTextColor(Rgb color);
    void SetBackColor(Rgb color);
    // The font of the tip's text: a font object this tip keeps, given to its window (null: the
    // default); none while the window has no live font.
    void SetFont(const FontSpec* font);
    std::optional<FontSpec> GetFont() const;

private:
    FontObject m_font;
};

}  // namespace host
