// The parts-library browser frame: the folder tree of a parts library on the left and, on the
// right, the pane its caller names by class (the parts preview pane), in a splitter. This is the
// plain frame the parts palettes hold; the design manager's tabbed frame, which adds its tab
// list, attribute grid and find bar, is not made by this plug-in yet, so DesignManagerFrame()
// answers null and the tab services give the answers of a frame without tabs. Main thread only.
#pragma once

#include "kxcomn/ui/att_frame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CShellTree;

namespace host {
class Canvas;
class Window;
}  // namespace host

// What a frame is made with: its title, the class name of its right pane, the root of its
// folder tree and the folder shown first.
struct PartsFrameSpec {
    std::wstring title;
    std::wstring paneClass = L"CPreView";
    std::wstring rootFolder;
    std::wstring firstFolder;
};

class CKFrameWnd : public kxcomn::SplitterFrame {
public:
    explicit CKFrameWnd(PartsFrameSpec spec = {});
    ~CKFrameWnd() override;

    bool OnCreateClient() override;

    // Whether the frame shows its folder trees in tabs (the design manager); false here.
    virtual bool IsTabLayout() const;
    // The number (first column) of the selected or current row of the tab list; -1 without one.
    virtual int GetSelectedNumber() const;
    // The attribute grid's rows as (ID, value) pairs and the number of the selected row of the tab
    // list; a frame without tabs has neither: no pairs and -1.
    virtual int GetAttributesAndNumber(
        std::vector<std::pair<std::wstring, std::wstring>>& attributes) const;
    // The frame's attribute grid view among its panes; null when it has none.
    virtual host::Window* GetAttGridView(int index) const;
    // Opens or closes the find bar; a frame without one does nothing.
    virtual void ToggleFindBar(bool show);

    // The folder tree; null before the frame is created.
    CShellTree* GetLeftView() const;
    // The pane on the right; null when its class made none.
    host::Window* GetRightView() const;
    // Fills the tree again from the root folder and selects the root.
    void RefreshTree();
    const std::wstring& GetTitle() const { return m_spec.title; }
    // The file the panes remember their last folder in ([環境設定] "最新部品フォルダー"); empty
    // when the settings name none.
    std::wstring LastFolderFile() const;
    // The header band of a pane: caption in the face colour band of the given height, indented.
    void DrawPaneHeader(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                        int heightPx, int indentPx) const;

    host::LResult OnMessage(host::Message& m) override;

private:
    PartsFrameSpec m_spec;
};

// The design-manager frame of the dockable parts palette; null while the palette does not exist.
CKFrameWnd* DesignManagerFrame();

// Shows the attributes of the part table file at path in the attribute grid view, a CAttGridView
// (clears it for an empty path). Nothing to show while there is no grid.
void ShowPartAttributesInGrid(host::Window* view, const std::wstring& path, int index);
