#include "AddIn/KXExtract/ui/group_check.h"

#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/geometry_px.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

namespace {

constexpr int kCaptionInsetPx = 10;
constexpr int kBoxAndGapPx = 25;  // the check mark and the gap before the caption

// The font the window paints its text in: its own, else the controls' default.
host::Font FontOf(host::WindowHandle window)
{
    const host::FontSpec* spec = host::FontObjectSpec(host::WindowFont(window));
    if (spec == nullptr)
        spec = host::FontObjectSpec(host::DefaultGuiFont());
    return spec != nullptr ? host::Font{*spec} : host::Font{};
}

}  // namespace

CGroupCheck::~CGroupCheck() = default;

void CGroupCheck::Attach(host::WindowHandle groupBox, bool hide)
{
    if (groupBox.IsNull())
        return;
    m_groupBox = groupBox;
    m_hide = hide;
    (void)m_groupBox.SetText(L"");
    const host::Font font = FontOf(Handle());
    const int widthPx = host::MeasureTextWidth(font, Handle().Text()) + kBoxAndGapPx;
    const int heightPx = host::MeasureFont(font).heightPx;
    const host::RectPx box = m_groupBox.PlacedRect();
    (void)Handle().PlaceEx(m_groupBox,
                           {box.left + kCaptionInsetPx, box.top,
                            box.left + kCaptionInsetPx + widthPx, box.top + heightPx},
                           0);
    // Next to the box in window order, and in front of it: the host paints a box's whole
    // rectangle, so the check box must come after it to cover the frame line.
    (void)m_groupBox.PlaceEx(
        Handle(), {}, host::place::kNoMove | host::place::kNoSize | host::place::kNoActivate);
    Apply();
}

void CGroupCheck::Attach(int groupBoxId, bool hide)
{
    Attach(Handle().Parent().Child(groupBoxId), hide);
}

void CGroupCheck::SetCheck(int state)
{
    host::Button::SetCheck(state);
    Apply();
}

void CGroupCheck::Apply()
{
    if (m_groupBox.IsNull())
        return;
    const int state = Check();
    const host::RectPx box = m_groupBox.ScreenRect();
    for (const host::WindowHandle child : Handle().Parent().Children()) {
        if (child == Handle() || child == m_groupBox)
            continue;
        if (host::IntersectionOf(child.ScreenRect(), box).IsEmpty())
            continue;
        (void)child.Enable(state == host::kChecked);
        if (m_hide)
            (void)child.Show(state == host::kUnchecked ? host::ShowCommand::Hide
                                                       : host::ShowCommand::Show);
    }
    if (m_hide)
        (void)m_groupBox.Show(state == host::kUnchecked ? host::ShowCommand::Hide
                                                        : host::ShowCommand::Show);
}

bool CGroupCheck::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        Apply();
        return false;  // the dialog's own enable rules run on the click too
    }
    return host::Button::OnReflected(m, result);
}
