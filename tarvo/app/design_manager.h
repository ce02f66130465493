// The design manager's services the palettes call: its frame with the part list and the
// attribute grid. The dockable parts palette that holds the frame is not made by this plug-in
// yet, so there is no frame; the services give the answers of an absent manager, which their
// callers handle. Main thread only.
#pragma once

#include <string>

namespace host {
class Window;
}

class CKFrameWnd {
public:
    // The number (first column) of the selected or current row of the part list; -1 while the
    // list window does not exist.
    int GetSelectedNumber() const;
    // The frame's attribute grid view among its panes; null when it has none.
    host::Window* GetAttGridView(int index) const;
};

// The design-manager frame of the dockable parts palette; null while the palette does not exist.
CKFrameWnd* DesignManagerFrame();

// Shows the attributes of the part table file at path in the attribute grid view, a CAttGridView
// (clears it for an empty path). Nothing to show while there is no grid.
void ShowPartAttributesInGrid(host::Window* view, const std::wstring& path, int index);
