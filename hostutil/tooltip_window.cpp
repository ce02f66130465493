// CToolTipEx: thin senders of the tooltip control messages.
#include "hostutil/tooltip_window.h"

#include "host/ui/message.h"

namespace {

bool IsDelayKind(int kind)
{
    return kind == host::kDelayReshow || kind == host::kDelayAutoPop ||
           kind == host::kDelayInitial;
}

host::Rgb ColorAnswer(host::LResult answer)
{
    return host::RgbFromValue(static_cast<std::uint32_t>(answer));
}

}  // namespace

CToolTipEx::~CToolTipEx() = default;

void CToolTipEx::TrackPosition(int x, int y)
{
    host::Send(Handle(), host::msg::kToolTipTrackPosition, 0, host::MakeLParam(x, y));
}

void CToolTipEx::TrackPosition(host::PointPx screen)
{
    TrackPosition(screen.x, screen.y);
}

void CToolTipEx::TrackActivate(bool activate, const host::ToolInfo* tool)
{
    host::Send(Handle(), host::msg::kToolTipTrackActivate, activate ? 1 : 0,
               reinterpret_cast<host::LParam>(tool));
}

int CToolTipEx::SetMaxTipWidth(int widthPx)
{
    return static_cast<int>(
        host::Send(Handle(), host::msg::kToolTipSetMaxTipWidth, 0, widthPx));
}

int CToolTipEx::GetMaxTipWidth() const
{
    return static_cast<int>(host::Send(Handle(), host::msg::kToolTipGetMaxTipWidth));
}

host::RectPx CToolTipEx::SetMargin(const host::RectPx& margin)
{
    host::RectPx previous{};
    GetMargin(previous);
    host::Send(Handle(), host::msg::kToolTipSetMargin, 0, reinterpret_cast<host::LParam>(&margin));
    return previous;
}

void CToolTipEx::GetMargin(host::RectPx& margin) const
{
    host::Send(Handle(), host::msg::kToolTipGetMargin, 0, reinterpret_cast<host::LParam>(&margin));
}

int CToolTipEx::GetDelayTime(int kind) const
{
    if (!IsDelayKind(kind))
        return -1;
    return static_cast<int>(host::Send(Handle(), host::msg::kToolTipGetDelayTime,
                                       static_cast<host::WParam>(kind)));
}

int CToolTipEx::SetDelayTime(int kind, int ms)
{
    if (!IsDelayKind(kind))
        return -1;
    const int previous = GetDelayTime(kind);
    host::Send(Handle(), host::msg::kToolTipSetDelayTime, static_cast<host::WParam>(kind),
               host::MakeLParam(ms, 0));
    return previous;
}

host::Rgb CToolTipEx::GetTextColor() const
{
    return ColorAnswer(host::Send(Handle(), host::msg::kToolTipGetTextColor));
}

host::Rgb CToolTipEx::GetBkColor() const
{
    return ColorAnswer(host::Send(Handle(), host::msg::kToolTipGetBackColor));
}

host::Rgb CToolTipEx::SetTextColor(host::Rgb color)
{
    const host::Rgb previous = GetTextColor();
    host::Send(Handle(), host::msg::kToolTipSetTextColor, host::RgbValue(color));
    return previous;
}

host::Rgb CToolTipEx::SetBkColor(host::Rgb color)
{
    const host::Rgb previous = GetBkColor();
    host::Send(Handle(), host::msg::kToolTipSetBackColor, host::RgbValue(color));
    return previous;
}
