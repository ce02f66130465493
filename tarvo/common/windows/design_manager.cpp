// The parts-library browser frame of the parts palettes.
#include "tarvo/common/windows/design_manager.h"

#include "kxcomn/ui/shell_tree.h"
#include "tarvo/common/windows/part_attr_pane.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/ui/canvas.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view_classes.h"

namespace {

// The design manager's tabbed frame is not made here: DesignManagerFrame answers null, and the
// tab list, attribute grid and find bar of the plain frame answer as a frame without them.
const tarvo::StandInDeclaration kTabbedFrameStandIn{
    tarvo::StandInKind::Refusal,
    "the design manager's tabbed frame (DesignManagerFrame; CKFrameWnd's tab list, attribute grid "
    "and ToggleFindBar)",
    tarvo::owner::kDesignManager};

constexpr host::SizePx kTreePaneSize{150, 300};
constexpr host::SizePx kRightPaneSize{300, 300};

// The left pane: the folder tree filling it. The tree tells the right pane of every folder
// chosen, as the pane's associated window.
class CPartsTreePane : public host::Window {
public:
    CShellTree& Tree() { return m_tree; }

    host::LResult OnMessage(host::Message& m) override
    {
        switch (m.id) {
            case host::msg::kCreate:
                if (!m_tree.Create({.style = host::style::kChild | host::style::kVisible,
                                    .rect = Handle().ClientRect(),
                                    .parent = Handle(),
                                    .id = 1}))
                    return -1;
                return 0;
            case host::msg::kSize:
                if (m_tree.Handle().Exists())
                    (void)m_tree.Handle().Place(Handle().ClientRect());
                return 0;
            default:
                return host::Window::OnMessage(m);
        }
    }

private:
    CShellTree m_tree;
};

}  // namespace

CKFrameWnd::CKFrameWnd(PartsFrameSpec spec) : m_spec(std::move(spec)) {}

CKFrameWnd::~CKFrameWnd() = default;

bool CKFrameWnd::OnCreateClient()
{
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

bool CKFrameWnd::IsTabLayout() const
{
    return false;
}

int CKFrameWnd::GetSelectedNumber() const
{
    return -1;
}

int CKFrameWnd::GetAttributesAndNumber(
    std::vector<std::pair<std::wstring, std::wstring>>& attributes) const
{
    attributes.clear();
    return -1;
}

host::Window* CKFrameWnd::GetAttGridView(int /*index*/) const
{
    return nullptr;
}

void CKFrameWnd::ToggleFindBar(bool /*show*/) {}

CShellTree* CKFrameWnd::GetLeftView() const
{
    auto* pane = PaneAs<CPartsTreePane>(0, 0);
    return pane != nullptr ? &pane->Tree() : nullptr;
}

host::Window* CKFrameWnd::GetRightView() const
{
    return m_wndSplitter.Pane(0, 1);
}

void CKFrameWnd::RefreshTree()
{
    CShellTree* tree = GetLeftView();
    if (tree == nullptr || m_spec.rootFolder.empty())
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

host::LResult CKFrameWnd::OnMessage(host::Message& m)
{
    // The pane tells the frame of every folder it shows; this frame keeps nothing of it.
    if (m.id == kxcomn::kShellTreeFolderChanged)
        return 0;
    return kxcomn::SplitterFrame::OnMessage(m);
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
