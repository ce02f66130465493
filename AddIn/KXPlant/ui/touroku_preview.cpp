// The registration dialog's preview: the drawing viewer laid over the preview area, the file of
// the row last clicked loaded into it, and the area shown instead when the viewer cannot show it.
#include "AddIn/KXPlant/ui/touroku_dlg.h"

#include "host/base/paths.h"
#include "host/editor/drawing_viewer.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_handle.h"

using namespace kxplant::touroku;

void CTourokuDlg::CreateViewer()
{
    m_viewerReady = false;
    m_previewedPath.clear();
    auto viewer = std::make_unique<host::DrawingViewer>();
    if (!viewer->CreateChild(Handle()))
        return;  // the dialog works on without a preview
    m_viewer = std::move(viewer);
    m_viewerReady = true;
    (void)m_viewer->ChildWindow().Show(host::ShowCommand::Hide);
    (void)m_viewer->ChildWindow().Enable(false);
    const host::WindowHandle area = Item(kPreviewArea);
    if (area.Exists()) {
        const host::RectPx placed = area.PlacedRect();
        m_viewer->Move(placed.left, placed.top, placed.Width(), placed.Height());
    }
}

void CTourokuDlg::ShowOrHideViewer()
{
    const host::WindowHandle area = Item(kPreviewArea);
    const bool showViewer =
        m_previewBox.Check() == host::kChecked && m_viewerReady && !m_viewerFailed;
    const host::WindowHandle viewer = m_viewer ? m_viewer->ChildWindow() : host::WindowHandle{};
    if (showViewer) {
        if (area.IsVisible())
            (void)area.Show(host::ShowCommand::Hide);
        if (!viewer.IsVisible())
            (void)viewer.Show(host::ShowCommand::Normal);
        return;
    }
    if (!viewer.IsNull() && viewer.IsVisible())
        (void)viewer.Show(host::ShowCommand::Hide);
    if (!area.IsVisible())
        (void)area.Show(host::ShowCommand::Normal);
}

void CTourokuDlg::PreviewRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_paths.size()))
        return;
    const std::wstring& path = m_paths[static_cast<std::size_t>(row)];
    if (!host::PathExists(path))
        return;
    if (m_viewerReady && FmDb_IsViewableFile(path)) {
        bool shown = true;
        if (path != m_previewedPath) {
            m_previewedPath = path;
            shown = m_viewer->Load(host::PathArg(path).Resolve());
        }
        if (shown) {
            m_viewerFailed = false;
            ShowOrHideViewer();
            return;
        }
    }
    if (m_viewerReady) {
        m_previewedPath.clear();
        m_viewerFailed = true;
        ShowOrHideViewer();
        Item(kPreviewArea).Invalidate();
    }
}

void CTourokuDlg::Paint(host::Message& m)
{
    (void)host::Dialog::OnMessage(m);
    // The focus stays where it is: taking it for the dialog here would end an in-place edit of
    // the list whenever the dialog repaints.
    if (m_previewBox.Check() == host::kChecked && m_list.Count() > 0 && m_viewerReady &&
        !m_viewerFailed)
        m_viewer->Redraw();
}

bool CTourokuDlg::PaintPreviewArea(const host::DrawItemRecord& record)
{
    if (record.controlId != kPreviewArea || record.canvas == nullptr)
        return false;
    record.canvas->FillSolid(record.control.ClientRect(),
                             host::SystemColor(host::sys_color::kWindow));
    return true;
}
