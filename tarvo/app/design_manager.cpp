// The design manager's services while the plug-in has no dockable parts palette.
#include "tarvo/app/design_manager.h"

#include "tarvo/app/part_attr_pane.h"

int CKFrameWnd::GetSelectedNumber() const
{
    return -1;
}

host::Window* CKFrameWnd::GetAttGridView(int /*index*/) const
{
    return nullptr;
}

CKFrameWnd* DesignManagerFrame()
{
    return nullptr;
}

void ShowPartAttributesInGrid(host::Window* view, const std::wstring& path, int /*index*/)
{
    // The tab filter comes from the frame's tab rows; without a frame every attribute is shown.
    if (auto* grid = dynamic_cast<CAttGridView*>(view))
        ShowPartAttributesInGrid(*grid, path, {});
}
