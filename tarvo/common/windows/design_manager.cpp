// The parts-library browser frame of the parts palettes.
#include "tarvo/common/windows/design_manager.h"

#include "kxcomn/ui/shell_tree.h"
#include "tarvo/ui/designmgr/find_bar.h"
#include "tarvo/common/windows/part_attr_pane.h"
#include "tarvo/common/windows/parts_tree_pane.h"
#include "tarvo/common/settings_access.h"

#include "host/ui/canvas.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tab_strip.h"
#include "host/ui/view_classes.h"
#include "host/base/paths.h"

namespace {

constexpr host::SizePx kTreePaneSize{150, 300};
constexpr host::SizePx kRightPaneSize{300, 300};

}  // namespace

CKFrameWnd::CKFrameWnd(PartsFrameSpec spec) : m_spec(std::move(spec)) {}

CKFrameWnd::~CKFrameWnd()
{
    if (DesignManagerFrameSlot() == this)
        DesignManagerFrameSlot() = nullptr;
    m_findBar = nullptr;
    m_ownFindBar.reset();
    // The tab splitters and their panes go before the strip that holds them.
    m_tabSplitters.clear();
}

bool CKFrameWnd::OnCreateClient()
{
    if (m_spec.designManager) {
        DesignManagerFrameSlot() = this;
        if (const std::wstring csv = tarvo::GetDrawManagerCsvPath(); host::PathExists(csv)) {
            if (!CreateTabLayout(csv))
                return false;
            CreateFindBar();
            return true;
        }
    }
    std::unique_ptr<host::Window> pane = host::CreateViewOfClass(m_spec.paneClass);
    if (pane == nullptr)
        return false;
    std::vector<std::pair<std::unique_ptr<host::Window>, host::SizePx>> panes;
    panes.emplace_back(std::make_unique<CPartsTreePane>(), kTreePaneSize);
    panes.emplace_back(std::move(pane), kRightPaneSize);
    if (!kxcomn::CreateSplitterPanes(*this, m_wndSplitter, std::move(panes)))
        return false;
    if (CShellTree* tree = GetLeftView()) {
        tree->AssociateWnd(GetRightView());
        RefreshTree();
    }
    // The pane lists the folder shown first (the tree's root, or the one the caller names).
    const std::wstring& first = m_spec.firstFolder.empty() ? m_spec.rootFolder : m_spec.firstFolder;
    if (host::Window* right = GetRightView(); right != nullptr && !first.empty())
        (void)host::Send(right->Handle(), kxcomn::kShellTreeFolderChanged, 0,
                         host::LParamFromPointer(first.c_str()));
    return true;
}

int CKFrameWnd::GetAttributesAndNumber(
    std::vector<std::pair<std::wstring, std::wstring>>& attributes) const
{
    attributes.clear();
    if (auto* grid = dynamic_cast<CAttGridView*>(GetAttGridView(-1))) {
        host::StringList pairs;
        ReadGridAttributes(*grid, pairs);
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
            attributes.emplace_back(pairs[i], pairs[i + 1]);
    }
    return GetSelectedNumber();
}

host::Window* CKFrameWnd::GetAttGridView(int index) const
{
    return HasTabs() ? FindPane<CAttGridView>(index) : nullptr;
}

bool CKFrameWnd::ShowEntityAttributes(const host::StringList& elements,
                                      const std::wstring& partTable)
{
    auto* grid = dynamic_cast<CAttGridView*>(GetAttGridView(-1));
    if (grid == nullptr)
        return false;
    grid->SetGridFile(partTable);
    const host::StringList* row = GetTabRow(-1);
    ShowEntityAttributesInGrid(*grid, elements,
                               row != nullptr ? PartGridIdFilter(*row) : host::StringList{});
    return true;
}

bool CKFrameWnd::SetGridValue(const std::wstring& id, const std::wstring& value)
{
    auto* grid = dynamic_cast<CAttGridView*>(GetAttGridView(-1));
    if (grid == nullptr)
        return false;
    ::SetGridValue(*grid, id, value);
    return true;
}

void CKFrameWnd::ToggleFindBar(bool /*show*/)
{
    ShowFindBar(true);
}

CShellTree* CKFrameWnd::GetLeftView(int index) const
{
    auto* pane = HasTabs() ? FindPane<CPartsTreePane>(index) : PaneAs<CPartsTreePane>(0, 0);
    return pane != nullptr ? &pane->Tree() : nullptr;
}

host::Window* CKFrameWnd::GetRightView(int index) const
{
    if (!HasTabs())
        return m_wndSplitter.Pane(0, 1);
    host::Splitter* splitter = GetTabSplitter(index);
    return splitter != nullptr ? splitter->Pane(1, 0) : nullptr;
}

void CKFrameWnd::RefreshTree()
{
    CShellTree* tree = GetLeftView();
    if (tree == nullptr)
        return;
    if (HasTabs()) {
        ReloadTree(ActiveTab());
        return;
    }
    if (m_spec.rootFolder.empty())
        return;
    // The selection the refill makes is the root's; its folder reaches the pane only when the
    // user chooses one, so the refill does not list the root over the folder shown.
    std::wstring root = m_spec.rootFolder;
    while (root.size() > 1 && root.back() == L'\\')
        root.pop_back();  // the tree names its root by the last component
    tree->SetSelectionHandlingOff(true);
    tree->PopulateTree(root, false, nullptr);
    tree->SetSelectionHandlingOff(false);
}

std::wstring CKFrameWnd::LastFolderFile() const
{
    return tarvo::ReadSetting(L"環境設定", L"最新部品フォルダー");
}

void CKFrameWnd::DrawPaneHeader(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                                int heightPx, int indentPx) const
{
    host::RectPx band{0, 0, widthPx, heightPx};
    canvas.FillSolid(band, host::classic_color::kFace);
    host::RectPx text{indentPx, 0, widthPx, heightPx};
    canvas.SetBackTransparent(true);
    (void)canvas.DrawTextIn(text, caption,
                            host::text_flag::kVCenter | host::text_flag::kSingleLine |
                                host::text_flag::kNoPrefix);
}

CKFrameWnd*& DesignManagerFrameSlot()
{
    static CKFrameWnd* frame = nullptr;
    return frame;
}

CKFrameWnd* DesignManagerFrame()
{
    return DesignManagerFrameSlot();
}

PlacementCommandSetter& PartsListPlacementSetter()
{
    static PlacementCommandSetter setter = nullptr;
    return setter;
}

void ShowPartAttributesInGrid(host::Window* view, const std::wstring& path, int kind)
{
    auto* grid = dynamic_cast<CAttGridView*>(view);
    if (grid == nullptr)
        return;
    // The filter of the tab of that kind in the design manager; without one every attribute.
    host::StringList filter;
    if (const CKFrameWnd* frame = DesignManagerFrame())
        if (const host::StringList* row = frame->GetTabRow(kind))
            filter = PartGridIdFilter(*row);
    ShowPartAttributesInGrid(*grid, path, filter);
}
