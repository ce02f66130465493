/*
 * Fills the frame window with a one-cell splitter holding the preview, the bar, and a status strip
 * at the bottom. The create message leads through OnMessage to CreateChildren, which publishes the
 * frame and preview in one static record. CurrentFrame and CurrentPreview read that record, and
 * destroying the window empties it.
 */
#include "AddIn/KXGenTaniDlg/ui/part_frame.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/preview_view.h"

#include "host/ui/canvas.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"

namespace gentani {

namespace {

// Neither pointer owns its object; both are set and cleared together.
struct FrameRefs {
    CKFrameWnd* frame = nullptr;
    CPreView* preview = nullptr;
};
FrameRefs& Refs()  // main thread only
{
    static FrameRefs refs;
    return refs;
}

constexpr int kStatusHeightPx = 20;

}  // namespace

// One text pane, sunken, that nothing writes into.
class PaneStatusBar : public host::ControlBar {
public:
    ~PaneStatusBar() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        // Only a paint message that brings a canvas in wParam is drawn here; others go to the base
        // class.
        if (m.id == host::msg::kPaint && m.wParam != 0) {
            auto* canvas = host::PointerFromParam<host::Canvas>(m.wParam);
            host::RectPx client = Handle().ClientRect();
            canvas->FillSolid(client, host::SystemColor(host::sys_color::kButtonFace));
            host::RectPx pane{client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
            (void)canvas->DrawEdgeFrame(pane, host::edge::kSunkenOuter, host::edge::kRect);
            // The base class is bypassed, so the window must be marked as painted or paint
            // messages would keep coming.
            Handle().Validate();
            return 0;
        }
        return host::ControlBar::OnMessage(m);
    }
};

CKFrameWnd::CKFrameWnd(bool customer) : m_customer(customer) {}

CKFrameWnd::~CKFrameWnd()
{
    // The comparison keeps a frame that is going away from clearing the record of a newer one.
    if (Refs().frame == this)
        Refs() = FrameRefs();
}

CKFrameWnd* CurrentFrame()
{
    return Refs().frame;
}

CPreView* CurrentPreview()
{
    return Refs().preview;
}

CPreView* CKFrameWnd::GetPreView() const
{
    // The cast gives null when the cell holds no CPreView, so callers have to test the result.
    return dynamic_cast<CPreView*>(m_splitter.Pane(0, 0));
}

void CKFrameWnd::SetPlacementCommand(const std::wstring& command)
{
    if (CPreView* preview = GetPreView())
        preview->SetPlacementCommand(command);
}

bool CKFrameWnd::CreateChildren()
{
    if (!m_splitter.CreateStatic(*this, 1, 1, host::kFirstPaneId) ||
        !m_splitter.CreateView(0, 0, std::make_unique<CPreView>(), {200, 300})) {
        // The splitter window may already exist when creating the view fails.
        if (m_splitter.Handle().Exists())
            (void)m_splitter.Handle().Destroy();
        return false;
    }
    // Published before the bar is made, so code running during the bar's creation can already
    // reach the preview.
    Refs() = {this, GetPreView()};
    m_bar = std::make_unique<CGentaniBarWnd>();
    if (!m_bar->CreateInFrame(*this, m_customer))
        return false;
    m_status = std::make_unique<PaneStatusBar>();
    const host::RectPx client = Handle().ClientRect();
    // With a client height of 300 the strip runs from 280 to 300.
    if (!m_status->CreateBar(*this, L"", host::style::kVisible,
                             {0, client.bottom - kStatusHeightPx, client.right, client.bottom},
                             kStatusBarId))
        return false;
    m_status->SetDockSides(host::dock_side::kBottom);
    // Adds the bottom to the sides already allowed instead of replacing them.
    AllowDocking(DockingSides() | host::dock_side::kBottom);
    (void)DockBar(*m_status, host::DockSide::Bottom);
    RecalcLayout();
    return true;
}

host::LResult CKFrameWnd::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCreate) {
        // Cleared first, so a failed creation does not leave an earlier frame published.
        Refs() = FrameRefs();
        const host::LResult made = host::FrameWindow::OnMessage(m);
        return made == -1 || !CreateChildren() ? -1 : made;
    }
    if (m.id == host::msg::kDestroy) {
        // Done while m_bar still exists, and only if the current bar is this frame's own.
        if (CurrentBar() == m_bar.get())
            SetCurrentBar(nullptr);
        if (Refs().frame == this)
            Refs() = FrameRefs();
    }
    return host::FrameWindow::OnMessage(m);
}

}  // namespace gentani
