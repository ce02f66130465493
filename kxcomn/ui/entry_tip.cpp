// The tip of the tooltip combo and list boxes.
#include "kxcomn/ui/entry_tip.h"

#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"

namespace kxcomn {

namespace {

// Tracked, and placed by its top-left corner; the platform's transparent flag (0x100) is kept
// with them, as the tool is registered.
constexpr unsigned kTransparentTool = 0x100;
constexpr int kWidestTipPx = 0x7FFF;

}  // namespace

int TextWidthIn(host::WindowHandle window, const std::wstring& text)
{
    const host::FontSpec* spec = host::FontObjectSpec(host::WindowFont(window));
    return host::MeasureTextWidth(host::Font{spec != nullptr ? *spec : host::FontSpec{}}, text);
}

bool EntryTip::Attach(host::WindowHandle control, bool borderless)
{
    if (m_tip.Handle().Exists())
        return true;
    if (!m_tip.Create(control))
        return false;
    m_tool.flags = host::kToolTrack | host::kToolAbsolute | kTransparentTool;
    m_tool.window = control;
    m_tool.id = 0;
    (void)m_tip.AddTool(m_tool);
    (void)m_tip.SetMaxTipWidth(kWidestTipPx);
    m_tip.SetBackColor(host::SystemColor(host::sys_color::kHighlight));
    m_tip.SetTextColor(host::SystemColor(host::sys_color::kHighlightText));
    m_tip.SetMargin({0, -1, 0, -1});
    if (const host::FontSpec* spec = host::FontObjectSpec(host::WindowFont(control)))
        m_tip.SetFont(spec);
    m_tip.Activate(true);
    if (borderless)
        (void)m_tip.Handle().ModifyStyle(host::style::kBorder, 0);
    return true;
}

void EntryTip::Show(const std::wstring& text, host::PointPx screen, host::Rgb textColor,
                    host::Rgb backColor)
{
    if (!m_tip.Handle().Exists())
        return;
    m_tip.SetTextColor(textColor);
    m_tip.SetBackColor(backColor);
    m_tip.UpdateTipText(m_tool.window, m_tool.id, text);
    m_tip.TrackPosition(screen);
    m_tip.TrackActivate(true, m_tool.window, m_tool.id);
}

void EntryTip::Hide()
{
    if (m_tip.Handle().Exists())
        m_tip.TrackActivate(false, m_tool.window, m_tool.id);
}

bool EntryTip::IsShown() const
{
    return m_tip.Handle().Exists() && m_tip.Handle().IsVisible();
}

}  // namespace kxcomn
