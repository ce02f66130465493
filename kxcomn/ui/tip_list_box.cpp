// The tooltip list box.
#include "kxcomn/ui/tip_list_box.h"

#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"

namespace {

// An entry shows its tip when its text is wider than its rectangle less this.
constexpr int kEntryTextSlackPx = 3;

}  // namespace

CXTipListBox::~CXTipListBox() = default;

void CXTipListBox::OnBound()
{
    (void)m_tip.Attach(Handle(), true);
}

int CXTipListBox::EntryAt(host::PointPx point) const
{
    for (int index = TopIndex(); index >= 0 && index < Count(); ++index) {
        const std::optional<host::RectPx> rect = ItemRect(index);
        if (!rect || rect->top > point.y)
            break;
        if (rect->Contains(point))
            return index;
    }
    return -1;
}

void CXTipListBox::OnMouseMove(host::PointPx point)
{
    if (!Handle().ClientRect().Contains(point)) {
        m_tip.Hide();
        return;
    }
    const int index = EntryAt(point);
    if (index < 0)
        return;
    const std::wstring text = ItemText(index);
    host::RectPx rect = ItemRect(index).value_or(host::RectPx{});
    rect = host::MapRect(Handle(), {}, rect);
    if (kxcomn::TextWidthIn(Handle(), text) > rect.Width() - kEntryTextSlackPx) {
        m_tip.Show(text, rect.TopLeft(), host::SystemColor(host::sys_color::kHighlightText),
                   host::SystemColor(host::sys_color::kHighlight));
        (void)host::StartTimer(Handle(), kxcomn::kEntryTipTimer, kxcomn::kEntryTipPeriodMs);
    } else {
        m_tip.Hide();
    }
}

void CXTipListBox::OnTimer()
{
    const host::PointPx point = Handle().ToClient(host::CursorPos());
    if (Handle().ClientRect().Contains(point) && Handle().IsVisible())
        return;
    (void)host::StopTimer(Handle(), kxcomn::kEntryTipTimer);
    m_tip.Hide();
}

host::LResult CXTipListBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kMouseMove)
        OnMouseMove(host::PointFromLParam(m.lParam));
    else if (m.id == host::msg::kTimer && m.wParam == kxcomn::kEntryTipTimer)
        OnTimer();
    return Default(m);
}
