// The parts-library browser frame. Plain layout (every parts palette): the folder tree of a parts
// library on the left and, on the right, the pane its caller names by class (the parts preview
// pane), in a splitter. Tab layout (the design manager, made while KX_DRAW_MANAGER runs and
// "DrawManager.csv" is in the system folder): one tab per row of that table, each a three-row
// splitter of folder tree, parts list and attribute grid, the tab's kind (field 2) choosing its
// folder, tree rules and row sizes. Main thread only.
#pragma once

#include "kxcomn/ui/att_frame.h"
#include "tarvo/ui/designmgr/drawing_pane_host.h"
#include "tarvo/ui/designmgr/find_bar_owner.h"

#include "host/base/text.h"
#include "host/ui/splitter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CAttGridView;
class CFindBar;
class CGsPreView;
class CPartsView;
class CShellTree;

namespace host {
class Canvas;
class TabStrip;
class Window;
}  // namespace host

// What a frame is made with: its title, the class name of its right pane, the root of its
// folder tree and the folder shown first.
struct PartsFrameSpec {
    std::wstring title;
    std::wstring paneClass = L"CPreView";
    std::wstring rootFolder;
    std::wstring firstFolder;
    // Made by KX_DRAW_MANAGER: the tab layout when DrawManager.csv exists, and a search-bar slot.
    bool designManager = false;
};

// The id of the tab strip of the tab layout.
inline constexpr int kDesignManagerTabsId = 40000;
// The frame's commands from its palette: browse, home folder, the parts list's line and display
// switches, the search bar and the switch to the equipment move.
inline constexpr int kFrameBrowseCommand = 32900;
inline constexpr int kFrameHomeCommand = 32901;
inline constexpr int kFrameSearchBarCommand = 32904;
inline constexpr int kFrameMoveCommand = 32905;
// Sent to the frame when the current project changed (lParam: the project name).
inline constexpr unsigned kProjectChangedMessage = 0x4401;

class CKFrameWnd : public kxcomn::SplitterFrame,
                   public tarvo::ui::DrawingPaneHost,
                   public FindBarOwner {
public:
    explicit CKFrameWnd(PartsFrameSpec spec = {});
    ~CKFrameWnd() override;

    bool OnCreateClient() override;

    // Whether the frame shows its folder trees in tabs (the design manager).
    virtual bool IsTabLayout() const;
    // The kind (field 2) of the current tab's row: the tab override when set, else the active
    // tab; -1 without tabs.
    virtual int GetSelectedNumber() const;
    // The active tab's row for kind -1, else the first row of that kind; null without one.
    const host::StringList* GetTabRow(int kind) const;
    // The index of the first row of the kind; -1 when none.
    int FindTabOfKind(int kind) const;
    int TabCount() const { return static_cast<int>(m_tabRows.size()); }
    // The tab shown (-1 without tabs); making another one active shows its splitter.
    int ActiveTab() const;
    void SetActiveTab(int index);
    // While not -1, the kind queries read this tab instead of the active one.
    void SetTabOverride(int index) { m_tabOverride = index; }
    // The tab strip's style number (0 to 7; DRAWING_MANAGER ",TAB=", 2 counting as 5).
    int TabStyle() const { return m_tabStyle; }
    // The tab strip of the tab layout; null in the plain layout.
    const host::TabStrip* Tabs() const { return m_tabs.get(); }
    // The splitter of a tab (-1 the active one); the plain splitter without tabs.
    host::Splitter* GetTabSplitter(int index) const;
    // The first pane of the tab's splitter, rows first, that is a T; null when none.
    template <class T>
    T* FindPane(int index) const
    {
        host::Splitter* splitter = GetTabSplitter(index);
        if (splitter == nullptr)
            return nullptr;
        for (int r = 0; r < splitter->Rows(); ++r)
            for (int c = 0; c < splitter->Columns(); ++c)
                if (auto* pane = dynamic_cast<T*>(splitter->Pane(r, c)))
                    return pane;
        return nullptr;
    }
    // The part table the active tab's attribute grid shows; empty without a grid.
    std::wstring GetGridFile() const;
    // The placement command of the parts list of the active tab (or the plain layout's).
    void SetPlacementCommand(const std::wstring& command);
    // Each tab's tree row at 36 % of its splitter's height.
    void SetTreeRowHeights();
    // Shows or hides the search bar by the current tab's kind (toggle: the user asked).
    void ShowFindBar(bool toggle);
    // The search bar's window, made by its own owner; none until then.
    void SetFindBar(host::Window* bar) { m_findBar = bar; }
    bool IsFindBarWanted() const { return m_findBarWanted; }
    // The attribute grid's rows as (ID, value) pairs and the number of the selected row of the tab
    // list; a frame without tabs has neither: no pairs and -1.
    virtual int GetAttributesAndNumber(
        std::vector<std::pair<std::wstring, std::wstring>>& attributes) const;
    // The attribute grid view of a tab (-1 the active one); null when it has none.
    virtual host::Window* GetAttGridView(int index) const;
    // A placed part's KX_ATTR elements in the active tab's attribute grid, under that tab's ID
    // filter, the grid naming partTable as its table; an empty list changes nothing. False
    // without a grid.
    bool ShowEntityAttributes(const host::StringList& elements, const std::wstring& partTable);
    // The value of attribute id in the active tab's attribute grid; false without a grid.
    bool SetGridValue(const std::wstring& id, const std::wstring& value);
    // The search bar toggled by the user (the parts list's search button).
    virtual void ToggleFindBar(bool show);

    // The folder tree of a tab (-1 the active one, the plain layout's left one); null before the
    // frame is created.
    CShellTree* GetLeftView(int index = -1) const;
    // The parts list of a tab (the plain layout's right pane); null when its class made none.
    host::Window* GetRightView(int index = -1) const;
    // Fills the tree again from the root folder and selects the root.
    void RefreshTree();
    const std::wstring& GetTitle() const { return m_spec.title; }
    // The file the panes remember their last folder in ([環境設定] "最新部品フォルダー"); empty
    // when the settings name none.
    std::wstring LastFolderFile() const;
    // The header band of a pane: caption in the face colour band of the given height, indented.
    void DrawPaneHeader(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                        int heightPx, int indentPx) const;

    // The drawing list and the drawing preview of a drawing tab (-1 the active one); null on
    // other tabs.
    CPartsView* GetPartsView(int index = -1) const;
    CGsPreView* GetGsPreView(int index = -1) const;
    // What the drawing panes ask of the frame: the design manager places with KX_PLACE_DWG,
    // shows the active tab's preview and registers drawings in the active tab's folder.
    Kind DrawingHostKind() const override { return Kind::DesignManager; }
    CGsPreView* DrawingPreview() const override { return GetGsPreView(-1); }
    bool OffersRegistration() const override { return IsTabLayout(); }
    std::wstring RegistrationFolder() const override;
    void ReloadRegistrationTree() override;
    void DrawPaneCaption(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                         int heightPx, int indentPx) const override;

    host::LResult OnMessage(host::Message& m) override;

    // The search of the search bar: the active tab's library, in the bar's mode; the results
    // stay with the frame until the next search. The number of results.
    int SearchParts(const std::wstring& keyword) override;
    std::vector<std::wstring>& SearchResults() override { return m_searchResults; }
    int& ResultIndex() override { return m_resultIndex; }
    // Opens the tree at the result and lists it in the parts list; 0.
    int ShowSearchResult(const std::wstring& path) override;
    void ShowSearchText(const std::wstring& text) override;
    // The search bar the design manager made for itself; null in other frames.
    CFindBar* OwnFindBar() const { return m_ownFindBar.get(); }

private:
    // Makes the search bar of the design manager's tab layout.
    void CreateFindBar();
    // Whether the tab strip exists (what IsTabLayout answers for this class).
    bool HasTabs() const;
    bool CreateTabLayout(const std::wstring& csvPath);
    bool CreateTab(int index);
    void LayoutTabs();
    void OnTabChanged();
    void OnProjectChanged();
    void ReloadTree(int index);

    PartsFrameSpec m_spec;
    std::unique_ptr<host::TabStrip> m_tabs;
    std::vector<std::unique_ptr<host::Splitter>> m_tabSplitters;
    std::vector<host::StringList> m_tabRows;
    std::wstring m_buildingTitle;
    host::Window* m_findBar = nullptr;
    int m_tabOverride = -1;
    int m_tabStyle = 5;
    bool m_findBarWanted = false;
    std::unique_ptr<CFindBar> m_ownFindBar;
    std::vector<std::wstring> m_searchResults;
    int m_resultIndex = 0;
};

// The design-manager frame of the dockable parts palette; null while the palette does not exist.
CKFrameWnd* DesignManagerFrame();
// The frame that registers itself as the design manager's while it lives.
CKFrameWnd*& DesignManagerFrameSlot();
// The same, under the name the design manager's callers use.
inline CKFrameWnd* GetDesignManagerFrame()
{
    return DesignManagerFrame();
}

// The parts list's placement command, set by the list's owner (the shell fills it at load).
using PlacementCommandSetter = void (*)(host::Window& partsList, const std::wstring& command);
PlacementCommandSetter& PartsListPlacementSetter();

// Shows the attributes of the part table file at path in the attribute grid view, a CAttGridView
// (clears it for an empty path). Nothing to show while there is no grid.
void ShowPartAttributesInGrid(host::Window* view, const std::wstring& path, int index);
