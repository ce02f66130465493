// The two ready-made kinds of control bar: one with a size per orientation, one holding a window.
#include "host/ui/control_bar.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace host {

DockControlBar::~DockControlBar() = default;

void DockControlBar::SetDockedSize(bool horizontal, SizePx size)
{
    (horizontal ? m_horizontal : m_vertical) = size;
    if (FrameWindow* frame = DockFrame(); frame != nullptr && IsDocked())
        frame->RecalcLayout();
}

SizePx DockControlBar::FixedLayoutSize(bool stretch, bool horizontal)
{
    const auto& own = horizontal ? m_horizontal : m_vertical;
    return own ? *own : ControlBar::FixedLayoutSize(stretch, horizontal);
}

DialogBar::~DialogBar() = default;

bool DialogBar::CreateWithDialog(Window& parent, Dialog& dialog, std::wstring_view title, int id)
{
    if (!CreateBar(parent, title, style::kVisible, {0, 0, 0, 0}, id))
        return false;
    if (!dialog.CreateModeless(this)) {
        Handle().Destroy();
        return false;
    }
    const WindowHandle content = dialog.Handle();
    // Without its caption and frame the dialog's window is its client area.
    const SizePx size = content.ClientRect().Size();
    SetBarSize(size);
    Handle().Place(MakeRectPx({0, 0}, size));
    return SetContent(content);
}

bool DialogBar::SetContent(WindowHandle content)
{
    if (!content.Exists() || !Handle().Exists())
        return false;
    content.ModifyStyle(style::kPopup | style::kCaption | style::kThickFrame, style::kChild);
    content.Reparent(Handle());
    content.Place(Handle().ClientRect());
    content.Show(ShowCommand::Show);
    m_content = content;
    return true;
}

LResult DialogBar::OnMessage(Message& m)
{
    if (m.id == msg::kSize && m_content.Exists() && m_content.Parent() == Handle())
        m_content.Place(Handle().ClientRect());
    return ControlBar::OnMessage(m);
}

}  // namespace host
