// The tooltip combo box.
#include "kxcomn/ui/tip_combo_box.h"

#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace {

// The selection text shows its tip when wider than the hot rectangle less this.
constexpr int kFieldTextSlackPx = 6;
// The pixels the digit allowance adds after the width of "0".
constexpr int kDigitAllowancePx = 3;
// The tip sits this far right of and below the hot rectangle's corner.
constexpr host::PointPx kFieldTipOffset{1, 3};
// The drop-down button: a scroll-bar thumb and 2 pixels. The host keeps no thumb-width metric;
// the thumb is as wide as a vertical scroll bar.
constexpr int kButtonExtraPx = 2;

}  // namespace

CXTipComboBox::~CXTipComboBox() = default;

void CXTipComboBox::OnBound()
{
    (void)m_tip.Attach(Handle(), false);
}

host::RectPx CXTipComboBox::HotRect() const
{
    host::RectPx rect = Handle().ClientRect();
    rect.right -= host::SystemMetric(host::metric::kVerticalScrollBarWidth) + kButtonExtraPx;
    return rect;
}

void CXTipComboBox::OnMouseMove(host::PointPx point)
{
    const host::RectPx hot = HotRect();
    if (!hot.Contains(point)) {
        m_tip.Hide();
        return;
    }
    const host::RectPx screen = host::MapRect(Handle(), {}, hot);
    const std::wstring text = Handle().Text();
    if (kxcomn::TextWidthIn(Handle(), text) <= hot.Width() - kFieldTextSlackPx) {
        m_tip.Hide();
        return;
    }
    const bool focused = host::FocusedWindow() == Handle();
    m_tip.Show(
        text, {screen.left + kFieldTipOffset.x, screen.top + kFieldTipOffset.y},
        host::SystemColor(focused ? host::sys_color::kHighlightText : host::sys_color::kWindowText),
        host::SystemColor(focused ? host::sys_color::kHighlight : host::sys_color::kWindow));
    (void)host::StartTimer(Handle(), kxcomn::kEntryTipTimer, kxcomn::kEntryTipPeriodMs);
}

void CXTipComboBox::OnTimer()
{
    if (HotRect().Contains(Handle().ToClient(host::CursorPos())))
        return;
    (void)host::StopTimer(Handle(), kxcomn::kEntryTipTimer);
    m_tip.Hide();
}

void CXTipComboBox::OnDropDown()
{
    int widest = 0;
    for (int index = 0; index < Count(); ++index)
        widest = std::max(widest, kxcomn::TextWidthIn(Handle(), ItemText(index)));
    widest += host::SystemMetric(host::metric::kVerticalScrollBarWidth);
    if (m_digitAllowance)
        widest += kxcomn::TextWidthIn(Handle(), L"0") + kDigitAllowancePx;
    // The platform never makes the list narrower than the combo; the host would.
    (void)SetDroppedWidth(std::max(widest, Handle().ClientRect().Width()));
}

host::LResult CXTipComboBox::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kMouseMove:
            OnMouseMove(host::PointFromLParam(m.lParam));
            break;
        case host::msg::kTimer:
            if (m.wParam == kxcomn::kEntryTipTimer)
                OnTimer();
            break;
        case host::msg::kControlColorListBox: {
            // The drop-down list asks for its colours: it is bound the first time.
            const auto* record = host::PointerFromParam<const host::ControlColorRecord>(m.lParam);
            if (record != nullptr && !m_listBox.Handle().Exists())
                (void)m_listBox.Bind(record->control);
            break;
        }
        case host::msg::kDestroy:
            if (m_listBox.Handle().Exists())
                (void)m_listBox.Unbind();
            break;
        default:
            break;
    }
    return Default(m);
}

bool CXTipComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kComboDropDown) {
        OnDropDown();
        result = 0;
        return true;
    }
    return false;
}
