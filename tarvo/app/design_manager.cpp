// The design manager's services while the plug-in has no dockable parts palette.
#include "tarvo/app/design_manager.h"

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

void ShowPartAttributesInGrid(host::Window* /*view*/, const std::wstring& /*path*/, int /*index*/)
{
}
