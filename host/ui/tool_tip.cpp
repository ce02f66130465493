// The "ToolTip" class: tools, tracking, relayed mouse moves with delays on the host clock,
// margins, width limit and colours.
#include "host/ui/tool_tip.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/font_object.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

constexpr std::uintptr_t kShowTimer = 1;
constexpr std::uintptr_t kPopTimer = 2;
constexpr int kCursorHeightPx = 20;  // a tip shown for the mouse sits below the cursor

struct ToolTipState {
    std::vector<ToolInfo> tools;
    bool active = true;
    int initialMs = 500, autoPopMs = 5000, reshowMs = 100;
    int maxWidth = -1;
    RectPx margin{};
    Rgb text{0, 0, 0};
    Rgb back{255, 255, 225};
    int tracked = -1;  // the tool shown by tracking
    int hovered = -1;  // the tool the mouse is over
    PointPx at{};

    ToolInfo* Find(WindowHandle window, std::uintptr_t id)
    {
        const auto it = std::find_if(tools.begin(), tools.end(), [&](const ToolInfo& t) {
            return t.window == window && t.id == id;
        });
        return it == tools.end() ? nullptr : &*it;
    }

    // Sizes the tip around the text and shows it with its top-left corner at the point.
    void Show(WindowHandle w, const ToolInfo& tool, PointPx topLeft)
    {
        Canvas measure(1, 1);
        UseWindowFont(w, measure);
        RectPx box{0, 0, maxWidth > 0 ? maxWidth : 100000, 0};
        measure.DrawTextIn(box, tool.text,
                           text_flag::kCalcRect | text_flag::kNoPrefix |
                               (maxWidth > 0 ? text_flag::kWordBreak : text_flag::kSingleLine));
        const int width = box.Width() + margin.left + margin.right + 8;
        const int height = box.Height() + margin.top + margin.bottom + 4;
        // A tracked tip following the mouse is noted once, not at every move.
        const bool seenAlready = w.IsVisible() && w.Text() == tool.text;
        detail::StoreText(w, tool.text);
        w.Place(MakeRectPx(topLeft, {width, height}));
        if (!w.IsVisible())
            w.Show(ShowCommand::NoActivate);
        if (!seenAlready && !tool.text.empty())
            RecordShownTip(tool.text);
    }

    void Hide(WindowHandle w)
    {
        StopTimer(w, kShowTimer);
        StopTimer(w, kPopTimer);
        if ((w.Style() & style::kVisible) != 0)
            w.Show(ShowCommand::Hide);
    }

    void Relay(WindowHandle w, const Message* m)
    {
        if (m == nullptr || !active)
            return;
        if (m->id == msg::kLeftButtonDown || m->id == msg::kRightButtonDown) {
            hovered = -1;
            Hide(w);
            return;
        }
        if (m->id != msg::kMouseMove)
            return;
        const PointPx client = PointFromLParam(m->lParam);
        int over = -1;
        for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
            const ToolInfo& t = tools[static_cast<std::size_t>(i)];
            const RectPx area = (t.flags & kToolIdIsWindow) != 0
                                    ? WindowHandle::FromValue(t.id).ClientRect()
                                    : t.rect;
            if ((t.flags & kToolTrack) == 0 && t.window == m->window && area.Contains(client))
                over = i;
        }
        if (over == hovered)
            return;
        const bool wasShowing = (w.Style() & style::kVisible) != 0;
        hovered = over;
        Hide(w);
        if (over < 0)
            return;
        const PointPx screen = m->window.ToScreen(client);
        at = {screen.x, screen.y + kCursorHeightPx};
        StartTimer(w, kShowTimer, static_cast<std::uint32_t>(wasShowing ? reshowMs : initialMs));
    }

    int Delay(int kind) const
    {
        switch (kind) {
            case kDelayReshow:
                return reshowMs;
            case kDelayAutoPop:
                return autoPopMs;
            case kDelayInitial:
                return initialMs;
            default:
                return -1;
        }
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx r = w.ClientRect();
        canvas.FillSolid(r, back);
        canvas.FrameBox(r, SolidBrush(Rgb{0, 0, 0}));
        RectPx inside{r.left + 4 + margin.left, r.top + 2 + margin.top, r.right - 4 - margin.right,
                      r.bottom - 2 - margin.bottom};
        canvas.SetBackTransparent(true);
        canvas.SetTextRgb(text);
        UseWindowFont(w, canvas);
        canvas.DrawTextIn(
            inside, detail::StoredText(w),
            text_flag::kNoPrefix | (maxWidth > 0 ? text_flag::kWordBreak : text_flag::kSingleLine));
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        const auto* tool = PointerFromParam<const ToolInfo>(lParam);
        switch (id) {
            case msg::kToolTipActivate:
                active = wParam != 0;
                if (!active)
                    Hide(w);
                return 0;
            case msg::kToolTipSetDelayTime: {
                const int ms = static_cast<int>(LowWord(lParam));
                if (wParam == kDelayAutomatic) {
                    initialMs = ms;
                    autoPopMs = ms * 10;
                    reshowMs = ms / 5;
                } else if (wParam == kDelayReshow) {
                    reshowMs = ms;
                } else if (wParam == kDelayAutoPop) {
                    autoPopMs = ms;
                } else if (wParam == kDelayInitial) {
                    initialMs = ms;
                }
                return 0;
            }
            case msg::kToolTipGetDelayTime:
                return Delay(static_cast<int>(wParam));
            case msg::kToolTipRelayEvent:
                Relay(w, PointerFromParam<const Message>(lParam));
                return 0;
            case msg::kToolTipGetToolCount:
                return static_cast<LResult>(tools.size());
            case msg::kToolTipAddTool:
                if (tool == nullptr || Find(tool->window, tool->id) != nullptr)
                    return 0;
                tools.push_back(*tool);
                return 1;
            case msg::kToolTipDelTool:
                if (tool != nullptr) {
                    if (ToolInfo* found = Find(tool->window, tool->id)) {
                        const int index = static_cast<int>(found - tools.data());
                        if (index == tracked || index == hovered)
                            Hide(w);
                        tracked = index == tracked ? -1 : tracked - (index < tracked ? 1 : 0);
                        hovered = -1;
                        tools.erase(tools.begin() + index);
                    }
                }
                return 0;
            case msg::kToolTipUpdateTipText:
                if (tool != nullptr) {
                    if (ToolInfo* found = Find(tool->window, tool->id)) {
                        found->text = tool->text;
                        const int index = static_cast<int>(found - tools.data());
                        if ((w.Style() & style::kVisible) != 0 &&
                            (index == tracked || index == hovered))
                            Show(w, *found, w.ScreenRect().TopLeft());
                    }
                }
                return 0;
            case msg::kToolTipTrackActivate: {
                ToolInfo* found = tool ? Find(tool->window, tool->id) : nullptr;
                if (found == nullptr)
                    return 0;
                if (wParam != 0 && active) {
                    tracked = static_cast<int>(found - tools.data());
                    Show(w, *found, at);
                } else {
                    tracked = -1;
                    Hide(w);
                }
                return 0;
            }
            case msg::kToolTipTrackPosition:
                at = PointFromLParam(lParam);
                if (tracked >= 0 && (w.Style() & style::kVisible) != 0)
                    Show(w, tools[static_cast<std::size_t>(tracked)], at);
                return 0;
            case msg::kToolTipSetBackColor:
                back = RgbFromValue(static_cast<std::uint32_t>(wParam));
                return 0;
            case msg::kToolTipSetTextColor:
                text = RgbFromValue(static_cast<std::uint32_t>(wParam));
                return 0;
            case msg::kToolTipGetBackColor:
                return RgbValue(back);
            case msg::kToolTipGetTextColor:
                return RgbValue(text);
            case msg::kToolTipSetMaxTipWidth:
                return std::exchange(maxWidth, static_cast<int>(lParam));
            case msg::kToolTipGetMaxTipWidth:
                return maxWidth;
            case msg::kToolTipSetMargin:
                if (const auto* m = PointerFromParam<const RectPx>(lParam))
                    margin = *m;
                return 0;
            case msg::kToolTipGetMargin:
                if (auto* m = PointerFromParam<RectPx>(lParam))
                    *m = margin;
                return 0;
            case msg::kToolTipPop:
                hovered = -1;
                Hide(w);
                return 0;
            case msg::kTimer:
                StopTimer(w, static_cast<std::uintptr_t>(wParam));
                if (wParam == kShowTimer && hovered >= 0 && active) {
                    Show(w, tools[static_cast<std::size_t>(hovered)], at);
                    StartTimer(w, kPopTimer, static_cast<std::uint32_t>(autoPopMs));
                } else if (wParam == kPopTimer) {
                    Hide(w);
                }
                return 0;
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                w.Validate();
                return 0;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace

void RecordShownTip(std::wstring_view text)
{
    std::wstring line = L"tooltip: ";
    for (const wchar_t c : text) {
        if (c == L'\n')
            line += L"\\n";
        else if (c != L'\r')
            line += c;
    }
    Transcript::Get().AddLine(std::move(line));
}

LResult ToolTipProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<ToolTipState>(window, id, wParam, lParam);
}

ToolTip::~ToolTip() = default;

bool ToolTip::Create(WindowHandle owner)
{
    WindowSpec spec;
    spec.className = kToolTipClass;
    spec.style = style::kPopup;
    spec.exStyle = style::kExTopmost | style::kExToolWindow;
    spec.parent = owner.IsNull() ? owner : owner.TopLevel();
    return Window::Create(spec);
}

bool ToolTip::AddTool(const ToolInfo& tool)
{
    return Send(Handle(), msg::kToolTipAddTool, 0, LParamFromPointer(&tool)) != 0;
}

void ToolTip::DeleteTool(WindowHandle window, std::uintptr_t id)
{
    const ToolInfo tool{0, window, id};
    Send(Handle(), msg::kToolTipDelTool, 0, LParamFromPointer(&tool));
}

void ToolTip::UpdateTipText(WindowHandle window, std::uintptr_t id, std::wstring_view text)
{
    const ToolInfo tool{0, window, id, {}, std::wstring(text)};
    Send(Handle(), msg::kToolTipUpdateTipText, 0, LParamFromPointer(&tool));
}

int ToolTip::ToolCount() const
{
    return static_cast<int>(Send(Handle(), msg::kToolTipGetToolCount));
}

void ToolTip::Activate(bool active)
{
    Send(Handle(), msg::kToolTipActivate, active ? 1 : 0);
}

void ToolTip::TrackActivate(bool show, WindowHandle window, std::uintptr_t id)
{
    const ToolInfo tool{0, window, id};
    Send(Handle(), msg::kToolTipTrackActivate, show ? 1 : 0, LParamFromPointer(&tool));
}

void ToolTip::TrackPosition(PointPx screen)
{
    Send(Handle(), msg::kToolTipTrackPosition, 0, MakeLParam(screen.x, screen.y));
}

void ToolTip::RelayEvent(const Message& m)
{
    Send(Handle(), msg::kToolTipRelayEvent, 0, LParamFromPointer(&m));
}

void ToolTip::Pop()
{
    Send(Handle(), msg::kToolTipPop);
}

int ToolTip::MaxTipWidth() const
{
    return static_cast<int>(Send(Handle(), msg::kToolTipGetMaxTipWidth));
}

int ToolTip::SetMaxTipWidth(int widthPx)
{
    return static_cast<int>(Send(Handle(), msg::kToolTipSetMaxTipWidth, 0, widthPx));
}

RectPx ToolTip::Margin() const
{
    RectPx margin{};
    Send(Handle(), msg::kToolTipGetMargin, 0, LParamFromPointer(&margin));
    return margin;
}

void ToolTip::SetMargin(const RectPx& margin)
{
    Send(Handle(), msg::kToolTipSetMargin, 0, LParamFromPointer(&margin));
}

int ToolTip::DelayTime(int kind) const
{
    if (kind < kDelayReshow || kind > kDelayInitial)
        return -1;
    return static_cast<int>(Send(Handle(), msg::kToolTipGetDelayTime, static_cast<WParam>(kind)));
}

void ToolTip::SetDelayTime(int kind, int ms)
{
    Send(Handle(), msg::kToolTipSetDelayTime, static_cast<WParam>(kind), MakeLParam(ms, 0));
}

Rgb ToolTip::TextColor() const
{
    return RgbFromValue(static_cast<std::uint32_t>(Send(Handle(), msg::kToolTipGetTextColor)));
}

Rgb ToolTip::BackColor() const
{
    return RgbFromValue(static_cast<std::uint32_t>(Send(Handle(), msg::kToolTipGetBackColor)));
}

void ToolTip::SetTextColor(Rgb color)
{
    Send(Handle(), msg::kToolTipSetTextColor, RgbValue(color));
}

void ToolTip::SetBackColor(Rgb color)
{
    Send(Handle(), msg::kToolTipSetBackColor, RgbValue(color));
}

void ToolTip::SetFont(const FontSpec* font)
{
    if (font != nullptr)
        m_font.Create(*font);
    else
        m_font.Delete();
    SetWindowFont(Handle(), m_font.Handle());
}

std::optional<FontSpec> ToolTip::GetFont() const
{
    const FontSpec* spec = FontObjectSpec(WindowFont(Handle()));
    return spec == nullptr ? std::nullopt : std::optional<FontSpec>(*spec);
}

}  // namespace host
