// The composite-drawing palette: its palette set, its frame with the three panes, the modes and
// the commands that show it and save a selection as a composite drawing.
#include "tarvo/app/palettes/composite_palette.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/ui/shell_tree.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/rack/rack_folder_browse.h"
#include "tarvo/ui/designmgr/drawing_write.h"
#include "tarvo/ui/designmgr/gs_preview.h"
#include "tarvo/ui/designmgr/parts_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/splitter.h"
#include "host/ui/view.h"

#include <algorithm>

namespace tarvo::palettes {

// Builds a palette as nested windows: the palette set holds a page, the page a frame, and the
// frame a splitter with the folder tree on the left and the parts list and preview on the right.
// ShowCompositePalette registers and makes the set on first use, then switches the mode of the
// existing one. The mode picks the home folder, which fills the tree, and the tree's selected
// folder in turn fills the list. Commands from the toolbar and the context menu both end in the
// frame's OnFrameCommand. Size changes run the other way, from set to page to frame to panes.
constexpr wchar_t kPaletteTitle[] = L"配置";
constexpr int kPaletteSetId = 32;
constexpr int kSeparatorId = 3000;
constexpr int kTreeCaptionPx = 21;
constexpr int kTreeId = 1;
constexpr int kEscapeKey = 0x1B;
constexpr wchar_t kTransparencyEntry[] = L"透明化";

// The folder tree of the palette under its caption band.
class CompositeTreePane : public host::View {
public:
    CShellTree& Tree() { return m_tree; }
    // Invalidates the pane because the caption is painted text: DrawContent shows the new string
    // only at the next paint.
    void SetCaption(std::wstring caption)
    {
        m_caption = std::move(caption);
        Handle().Invalidate();
    }
    const std::wstring& Caption() const { return m_caption; }
    // The tree is created only after the base class has handled creation, and -1 from either step
    // makes the creation of the pane fail. A size message that arrives while the tree window does
    // not exist is answered without placing anything.
    host::LResult OnMessage(host::Message& m) override
    {
        switch (m.id) {
            case host::msg::kCreate:
                if (host::View::OnMessage(m) == -1 ||
                    !m_tree.Create({.style = host::style::kChild | host::style::kVisible,
                                    .rect = TreeRect(),
                                    .parent = Handle(),
                                    .id = kTreeId}))
                    return -1;
                return 0;
            case host::msg::kSize:
                if (m_tree.Handle().Exists())
                    (void)m_tree.Handle().Place(TreeRect());
                return 0;
            default:
                break;
        }
        return host::View::OnMessage(m);
    }
    void DrawContent(host::Canvas& canvas) override
    {
        tarvo::ui::DrawDefaultPaneCaption(canvas, Handle().ClientRect().Width(), m_caption,
                                          kTreeCaptionPx, 0);
    }

private:
    // The tree gets what is left below the caption band. The bottom is held at kTreeCaptionPx or
    // more, so a client 10 px high gives a tree from 21 to 21, empty but not inverted.
    host::RectPx TreeRect() const
    {
        const host::RectPx client = Handle().ClientRect();
        return {0, kTreeCaptionPx, client.right, std::max(kTreeCaptionPx, client.bottom)};
    }
    CShellTree m_tree;
    std::wstring m_caption;
};

// The page of the palette: a modeless dialog of the palette's title filling the set.
class CompositePage : public host::Dialog {
public:
    // The template's size is only a starting value; Make and later FitFrame stretch the page over
    // the client area of the set.
    CompositePage()
        : host::Dialog(host::DialogTemplate{.caption = kPaletteTitle,
                                            .style = host::style::kChild | host::style::kVisible,
                                            .rectDlu = {0, 0, 300, 200}})
    {
    }
    // Empty on purpose of behaviour: accepting the dialog leaves the page open inside the palette.
    void OnAccept() override {}
    // Hides the parent palette set and leaves the page itself alone, so the page, the frame and
    // their state are still there at the next show. If the parent is no ControlBar, nothing
    // happens.
    void OnDismiss() override
    {
        if (auto* set = dynamic_cast<host::ControlBar*>(host::Window::FromHandle(Handle().Parent())))
            set->ShowBar(false);
    }
};

// The list and the preview side by side: the inner splitter of the frame.
class CompositeListPanes : public host::Window {
public:
    explicit CompositeListPanes(int previewWidth) : m_previewWidth(previewWidth) {}
    host::Splitter& Splitter() { return m_splitter; }
    // The splitter must exist before its panes, and the || chain keeps that order and stops at the
    // first failure with -1. The list's width divides before it multiplies, so it is rounded down
    // to a multiple of three: a preview width of 203 gives 203 / 5 * 3 = 120.
    host::LResult OnMessage(host::Message& m) override
    {
        switch (m.id) {
            case host::msg::kCreate:
                if (host::Window::OnMessage(m) == -1 || !m_splitter.CreateStatic(*this, 1, 2) ||
                    !m_splitter.CreateView(0, 0, std::make_unique<CPartsView>(),
                                           {m_previewWidth / 5 * 3, 300}) ||
                    !m_splitter.CreateView(0, 1, std::make_unique<CGsPreView>(),
                                           {m_previewWidth, 300}))
                    return -1;
                return 0;
            case host::msg::kSize:
                if (m_splitter.Handle().Exists())
                    (void)m_splitter.Handle().Place(Handle().ClientRect());
                return 0;
            default:
                return host::Window::OnMessage(m);
        }
    }

private:
    int m_previewWidth;
    host::Splitter m_splitter;
};

// Reads up to four comma-separated numbers in the order width, height, tree, preview. They are
// taken in pairs: "600,400" sets the first two and leaves tree and preview at the defaults of
// PreviewSizes, and a lone third value is ignored. Values after the fourth are ignored too, and no
// range is checked here.
PreviewSizes ReadPreviewSizes()
{
    PreviewSizes sizes;
    const std::vector<std::wstring> values = host::Split(ReadOption(L"ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ"), L",");
    if (values.size() >= 2) {
        sizes.width = host::WtoI(values[0]);
        sizes.height = host::WtoI(values[1]);
    }
    if (values.size() >= 4) {
        sizes.tree = host::WtoI(values[2]);
        sizes.preview = host::WtoI(values[3]);
    }
    return sizes;
}

// The folder of a mode: its key, else the standard-parts folder.
std::wstring FolderOfMode(const std::wstring& mode)
{
    // The comparison is exact, and any mode other than kStandardMode takes the composite key. The
    // result is empty when the fallback setting is empty as well.
    const bool standard = mode == kStandardMode;
    std::wstring folder = standard ? ReadSetting(L"CUSTOM", L"標準図")
                                   : ReadSetting(L"環境設定", L"複合図");
    if (folder.empty())
        folder = ReadSetting(L"環境設定", L"標準部品");
    return folder;
}

// Strips all trailing backslashes but never the first character: "D:\parts\" becomes "D:\parts",
// while a lone "\" and an empty string come back unchanged. Callers rely on this when they append
// a part that brings its own backslash.
std::wstring WithoutClosingSeparator(std::wstring folder)
{
    while (folder.size() > 1 && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

// Palettes that were not made yet, or whose window is gone, are passed over; the others are
// hidden, not destroyed.
void HideRoutePalettes()
{
    for (const PaletteKind kind : {PaletteKind::Pipe, PaletteKind::Wiring, PaletteKind::Conduit,
                                   PaletteKind::Duct, PaletteKind::CableRack, PaletteKind::FlexDuct})
        if (auto* bar = dynamic_cast<host::ControlBar*>(FindPalette(kind));
            bar != nullptr && bar->Handle().Exists())
            bar->ShowBar(false);
}

}  // namespace tarvo::palettes

using tarvo::palettes::CompositeListPanes;
using tarvo::palettes::CompositeTreePane;

// ---- CStdFrameWnd ----

CStdFrameWnd::CStdFrameWnd() = default;

CStdFrameWnd::~CStdFrameWnd() = default;

// Fills the frame with the outer splitter: tree in column 0, list and preview together in column
// 1. With a preview of 200 the right column starts at 120 + 200 = 320 px, room for both inner
// panes. On failure the half-built splitter window is destroyed before false is returned.
bool CStdFrameWnd::OnCreateClient()
{
    const tarvo::palettes::PreviewSizes sizes = tarvo::palettes::ReadPreviewSizes();
    if (!m_wndSplitter.CreateStatic(*this, 1, 2) ||
        !m_wndSplitter.CreateView(0, 1, std::make_unique<CompositeListPanes>(sizes.preview),
                                  {sizes.preview / 5 * 3 + sizes.preview, 300}) ||
        !m_wndSplitter.CreateView(0, 0, std::make_unique<CompositeTreePane>(),
                                  {sizes.tree / 4 * 3, 300})) {
        if (m_wndSplitter.Handle().Exists())
            (void)m_wndSplitter.Handle().Destroy();
        return false;
    }
    // Linking needs both panes, so it comes after the creation of both columns.
    if (CShellTree* tree = GetTreeView())
        tree->AssociateWnd(GetListView());
    return true;
}

// The tree is a member of the pane, so the pointer is valid only as long as the pane lives. It is
// null while column 0 holds no such pane, and callers test for that.
CShellTree* CStdFrameWnd::GetTreeView() const
{
    auto* pane = dynamic_cast<CompositeTreePane*>(m_wndSplitter.Pane(0, 0));
    return pane != nullptr ? &pane->Tree() : nullptr;
}

// Goes through two splitters: column 1 of the outer one, then column 0 of the inner one. A missing
// pane at either level gives null, since dynamic_cast passes null through.
CPartsView* CStdFrameWnd::GetListView() const
{
    auto* panes = dynamic_cast<CompositeListPanes*>(m_wndSplitter.Pane(0, 1));
    return panes != nullptr ? dynamic_cast<CPartsView*>(panes->Splitter().Pane(0, 0)) : nullptr;
}

CGsPreView* CStdFrameWnd::GetPreviewView() const
{
    auto* panes = dynamic_cast<CompositeListPanes*>(m_wndSplitter.Pane(0, 1));
    return panes != nullptr ? dynamic_cast<CGsPreView*>(panes->Splitter().Pane(0, 1)) : nullptr;
}

std::wstring CStdFrameWnd::TreeCaption() const
{
    const auto* pane = dynamic_cast<const CompositeTreePane*>(m_wndSplitter.Pane(0, 0));
    return pane != nullptr ? pane->Caption() : std::wstring();
}

// Puts a space before the text, and StatusText returns the label as it stands, so "abc" reads back
// as " abc". Before the label is made the text is dropped.
void CStdFrameWnd::SetStatusText(const std::wstring& text)
{
    if (m_status != nullptr)
        m_status->Handle().SetText(host::Format(L" %s", text));
}

std::wstring CStdFrameWnd::StatusText() const
{
    return m_status != nullptr ? m_status->Handle().Text() : std::wstring();
}

// Asks the button window itself instead of comparing m_mode, so it reports what SetMode last
// showed or hid. False when the toolbar has no such button.
bool CStdFrameWnd::OffersRegistrationButton() const
{
    for (const auto& button : m_toolbar)
        if (button->Handle().Id() == tarvo::palettes::kRegisterCommand)
            return button->Handle().IsVisible();
    return false;
}

bool CStdFrameWnd::MakeToolbar()
{
    struct ToolButton {
        int id;
        const wchar_t* text;
        int widthPx;
    };
    // The toolbar's buttons carry their tooltip texts as their faces.
    const ToolButton buttons[] = {{tarvo::palettes::kChooseFolderCommand, L"ﾌｫﾙﾀﾞ選択", 76},
                                  {tarvo::palettes::kHomeFolderCommand, L"ﾎｰﾑﾌｫﾙﾀﾞ", 76},
                                  {tarvo::palettes::kRegisterCommand, L"複合図登録", 76}};
    // Each button starts 6 px after the end of the one before: 4 to 80, 86 to 162, 168 to 244.
    int x = 4;
    for (const ToolButton& b : buttons) {
        auto button = std::make_unique<host::Button>();
        if (!button->Create({.className = L"Button",
                             .text = b.text,
                             .style = host::style::kChild | host::style::kVisible,
                             .rect = {x, 2, x + b.widthPx, tarvo::palettes::kToolbarRowPx - 2},
                             .parent = Handle(),
                             .id = b.id}))
            return false;
        x += b.widthPx + 6;
        m_toolbar.push_back(std::move(button));
    }
    // Created without a rectangle; Layout gives the label its place, which is why creation of the
    // frame ends with a Layout call.
    auto status = std::make_unique<host::Label>();
    if (!status->Create({.className = std::wstring(host::kStaticClass),
                         .style = host::style::kChild | host::style::kVisible,
                         .parent = Handle(),
                         .id = tarvo::palettes::kStatusBarId}))
        return false;
    m_status = std::move(status);
    return true;
}

// Toolbar row on top, status row at the bottom, splitter in between. In a client too low for both
// rows the splitter's bottom is held at its top, giving it zero height instead of a negative one.
void CStdFrameWnd::Layout()
{
    const host::RectPx client = Handle().ClientRect();
    const int top = tarvo::palettes::kToolbarRowPx;
    const int bottom = std::max(top, client.bottom - tarvo::palettes::kStatusRowPx);
    if (m_wndSplitter.Handle().Exists())
        (void)m_wndSplitter.Handle().Place({0, top, client.right, bottom});
    if (m_status != nullptr)
        (void)m_status->Handle().Place({0, bottom, client.right, client.bottom});
}

// Carries the tree's selection over to the list. Without a selected folder path the list keeps
// what it shows.
void CStdFrameWnd::ListSelectedFolder()
{
    CShellTree* tree = GetTreeView();
    CPartsView* list = GetListView();
    std::wstring folder;
    if (tree != nullptr && list != nullptr && tree->GetSelectedFolderPath(folder) != 0 &&
        !folder.empty())
        list->ShowFolder(folder);
}

void CStdFrameWnd::FillTree(const std::wstring& folder)
{
    CShellTree* tree = GetTreeView();
    if (tree == nullptr)
        return;
    // Selection handling is off while the tree is rebuilt, so the list is filled once, by the
    // explicit call at the end, after handling is on again. Both switches must stay paired.
    tree->SetSelectionHandlingOff(true);
    tree->PopulateTree(tarvo::palettes::WithoutClosingSeparator(folder), false, nullptr);
    tree->SetSelectionHandlingOff(false);
    ListSelectedFolder();
}

// Takes over mode, home folder and caption, and restores the user's place if the palette was
// already there. With existedBefore false the tree is left unfilled, and the caller must call
// FillTree afterwards, as ShowCompositePalette does.
void CStdFrameWnd::SetMode(const std::wstring& mode, const std::wstring& folder, bool existedBefore)
{
    const bool composite = host::EqualCaseless(mode, tarvo::palettes::kCompositeMode);
    for (const auto& button : m_toolbar)
        if (button->Handle().Id() == tarvo::palettes::kRegisterCommand)
            button->Handle().Show(composite ? host::ShowCommand::Show : host::ShowCommand::Hide);
    // The button's visibility is set above this test and so is refreshed on every call. For an
    // unchanged mode the rest is skipped: the tree and list stay where the user left them, and
    // folder is not taken over.
    if (mode == m_mode)
        return;
    m_homeFolder = folder;
    m_mode = mode;
    CPartsView* list = GetListView();
    const std::wstring remembered = list != nullptr ? list->SwitchContext(mode) : std::wstring();
    if (auto* pane = dynamic_cast<CompositeTreePane*>(m_wndSplitter.Pane(0, 0)))
        pane->SetCaption(L"   " + mode + L"選択");
    if (!existedBefore)
        return;
    CShellTree* tree = GetTreeView();
    if (remembered.empty() || tree == nullptr || list == nullptr) {
        FillTree(folder);
        return;
    }
    // Back to where the user was in this mode: the tree opened along the remembered path.
    const std::wstring root = tarvo::palettes::WithoutClosingSeparator(folder);
    tree->SetSelectionHandlingOff(true);
    tree->PopulateTree(root, false, nullptr);
    // The remembered path is cut by the length of root alone, so it has to lie below root. With
    // root "D:\parts" and "D:\parts\pump\a.dwg" this leaves "\pump\a.dwg"; the file name is cut
    // off next, leaving "\pump", and the tree is opened along "parts\pump".
    std::wstring below = remembered.size() > root.size() ? remembered.substr(root.size()) : L"";
    // A trailing backslash marks a remembered folder, its absence a file. A file directly in root,
    // "\a.dwg", has its last backslash at 0, so below becomes empty and only the root folder is
    // opened.
    const bool isFile = !remembered.empty() && remembered.back() != L'\\';
    if (isFile)
        below = below.substr(0, below.find_last_of(L'\\') == std::wstring::npos
                                    ? 0
                                    : below.find_last_of(L'\\'));
    tree->TunnelTree(host::SplitPath(root).baseName +
                     tarvo::palettes::WithoutClosingSeparator(below));
    tree->SetSelectionHandlingOff(false);
    ListSelectedFolder();
    // The file is selected last, because ListSelectedFolder must first have given the list the
    // folder that holds it.
    if (isFile)
        (void)list->SelectFile(remembered);
}

void CStdFrameWnd::OnFrameCommand(int id)
{
    switch (id) {
        case tarvo::palettes::kChooseFolderCommand: {
            // A cancelled or empty choice changes nothing. A chosen folder fills the tree but
            // leaves m_homeFolder as it is, so the home command still leads back to the folder of
            // the mode.
            std::wstring folder;
            if (GetTreeView() != nullptr &&
                tarvo::rack::BrowseForFolder(m_homeFolder, folder, 260) ==
                    tarvo::rack::kFolderChosen &&
                !folder.empty())
                FillTree(folder);
            break;
        }
        case tarvo::palettes::kHomeFolderCommand:
            FillTree(m_homeFolder);
            break;
        case tarvo::palettes::kRegisterCommand:
            // The frame saves nothing itself; it only sends the command by name.
            tarvo::ui::SendDrawingCommand(L"KX_DWG_DSAVE");
            break;
        default:
            break;
    }
}

host::LResult CStdFrameWnd::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            // The base class goes first, and the toolbar follows only if it succeeded. A -1 from
            // here makes the creation of the frame fail, which Make reports as false.
            const host::LResult made = kxcomn::SplitterFrame::OnMessage(m);
            if (made == -1 || !MakeToolbar())
                return -1;
            ListSelectedFolder();
            Layout();
            return made;
        }
        case host::msg::kSize: {
            const host::LResult result = kxcomn::SplitterFrame::OnMessage(m);
            Layout();
            return result;
        }
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            // A range test, not a list: the home command's id has to lie between the register and
            // choose ids, and a new frame command must fall in this range to reach OnFrameCommand.
            if (id >= tarvo::palettes::kRegisterCommand && id <= tarvo::palettes::kChooseFolderCommand) {
                OnFrameCommand(id);
                return 0;
            }
            break;
        }
        // Answered here and not passed to the base class; the frame itself does nothing on a
        // folder change.
        case kxcomn::kShellTreeFolderChanged:
            return 0;
        default:
            break;
    }
    return kxcomn::SplitterFrame::OnMessage(m);
}

// ---- CDwgDrawWnd ----

CDwgDrawWnd::CDwgDrawWnd() = default;

CDwgDrawWnd::~CDwgDrawWnd()
{
    m_frame.reset();  // the frame's windows go while the page's still exists
    // The page's window is destroyed while its object is still alive, since members are destructed
    // only after this body.
    if (m_page != nullptr && m_page->Handle().Exists())
        (void)m_page->Handle().Destroy();
}

// The page is placed first because the frame is then fitted to the page's new client area. Does
// nothing while there is no page, as with size changes that come during the creation of the set.
void CDwgDrawWnd::FitFrame()
{
    if (m_page == nullptr || !m_page->Handle().Exists())
        return;
    const host::RectPx client = Handle().ClientRect();
    (void)m_page->Handle().Place(host::MakeRectPx({0, 0}, client.Size()));
    if (m_frame != nullptr && m_frame->Handle().Exists())
        (void)m_frame->Handle().Place(m_page->Handle().ClientRect());
}

// Creates set, page and frame from the outside in, as each is the parent of the next, then makes
// the set float. On false the set may be partly built; the caller destroys it through the
// registry.
bool CDwgDrawWnd::Make(const host::RectPx& rect, host::SizePx floatingSize)
{
    m_createdRect = rect;
    if (!Create(tarvo::palettes::kPaletteTitle,
                host::style::kVisible | host::style::kDialogFrame, rect, host::MainFrame(),
                tarvo::palettes::kPaletteSetId))
        return false;
    m_page = std::make_unique<tarvo::palettes::CompositePage>();
    if (!m_page->CreateModeless(this))
        return false;
    (void)m_page->Handle().Place(host::MakeRectPx({0, 0}, Handle().ClientRect().Size()));
    auto frame = std::make_unique<CStdFrameWnd>();
    if (!frame->Create({.text = tarvo::palettes::kPaletteTitle,
                        .style = host::style::kChild | host::style::kVisible |
                                 host::style::kClipChildren,
                        .rect = m_page->Handle().ClientRect(),
                        .parent = m_page->Handle()}))
        return false;
    m_frame = std::move(frame);
    SetDockSides(host::dock_side::kNone);
    // LOCKUI can lock bars and palettes in place, so it is set to 0 for the change to floating and
    // then given back its old value. An early return added between the two would leave the user's
    // setting altered.
    const int lockUi = host::GetVarInt(L"LOCKUI");
    (void)host::SetVarInt(L"LOCKUI", 0);
    if (!IsFloating()) {
        host::FrameWindow& main = host::MainFrame();
        // The floating set opens at the top left corner of the active view, or of the main
        // window's client area if no view is active. A corner of (100, 80) and a size of 600 by
        // 400 give 100, 80, 700, 480. The rectangle must be set before ToggleDocking uses it.
        const host::PointPx corner = main.ActiveView() != nullptr
                                         ? main.ActiveView()->Handle().ScreenRect().TopLeft()
                                         : main.Handle().ToScreen({0, 0});
        SetInitialFloatingRect(host::MakeRectPx(corner, floatingSize));
        (void)ToggleDocking();
    }
    (void)host::SetVarInt(L"LOCKUI", lockUi);
    return true;
}

bool CDwgDrawWnd::ExtendContextMenu(host::Menu& menu, int firstCmd, int lastCmd)
{
    // Runs from the last item down, because removing an item shifts the ones after it. The text is
    // matched by its beginning, so entries with something after the word go as well.
    for (int i = menu.Count() - 1; i >= 0; --i)
        if (menu.ItemText(i).starts_with(tarvo::palettes::kTransparencyEntry))
            (void)menu.Remove(i);
    // The frame's commands under ids of the menu's own range, turned back in OnMessage.
    const int base = firstCmd - tarvo::palettes::kRegisterCommand;
    (void)menu.AddItem(base + tarvo::palettes::kChooseFolderCommand, L"ﾌｫﾙﾀﾞ選択");
    (void)menu.AddItem(base + tarvo::palettes::kHomeFolderCommand, L"ﾎｰﾑﾌｫﾙﾀﾞ");
    if (m_frame != nullptr && m_frame->GetMode() == tarvo::palettes::kCompositeMode)
        (void)menu.AddItem(base + tarvo::palettes::kRegisterCommand, L"複合図登録");
    return host::PaletteSet::ExtendContextMenu(menu, firstCmd, lastCmd);
}

// Escape hides a shown palette, and the key is still handed to the base class afterwards.
bool CDwgDrawWnd::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kKeyDown && m.wParam == tarvo::palettes::kEscapeKey && IsShown())
        ShowBar(false);
    return host::PaletteSet::PreTranslate(m);
}

void CDwgDrawWnd::OnSizeChanged(host::RectPx clientRect, bool floating, int flags)
{
    host::PaletteSet::OnSizeChanged(clientRect, floating, flags);
    FitFrame();
    m_lastFloating = floating ? 1 : 0;
}

host::LResult CDwgDrawWnd::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && m_frame != nullptr) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        // Reverses the shift made in ExtendContextMenu: an id equal to kFirstExtra gives
        // kRegisterCommand. The plain id is tried first, then the shifted one, and the first that
        // falls in the frame's range is sent to the frame; other ids go on to the base class.
        const int fromMenu =
            id - host::palette_command::kFirstExtra + tarvo::palettes::kRegisterCommand;
        for (const int command : {id, fromMenu})
            if (command >= tarvo::palettes::kRegisterCommand &&
                command <= tarvo::palettes::kChooseFolderCommand) {
                (void)host::Send(m_frame->Handle(), host::msg::kCommand,
                                 static_cast<host::WParam>(command), 0);
                return 0;
            }
    }
    if (m.id == host::msg::kSize) {
        const host::LResult result = host::PaletteSet::OnMessage(m);
        FitFrame();
        return result;
    }
    return host::PaletteSet::OnMessage(m);
}

// ---- the commands ----

namespace tarvo::palettes {

// A registered palette whose window no longer exists counts as absent, so ShowCompositePalette
// then makes a new one.
CDwgDrawWnd* CompositePalette()
{
    auto* set = dynamic_cast<CDwgDrawWnd*>(FindPalette(PaletteKind::CompositeDrawing));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

void ShowCompositePalette(const std::wstring& mode)
{
    HideRoutePalettes();
    const std::wstring folder = FolderOfMode(mode);
    if (CDwgDrawWnd* set = CompositePalette()) {
        if (!set->IsShown())
            KxComn_SetCurrentWindow(set->Handle(), true, host::msg::kCommand, 2, 0);
        set->ShowBar(true);
        if (CStdFrameWnd* frame = set->GetFrame())
            frame->SetMode(mode, folder, true);
        return;
    }
    const PreviewSizes sizes = ReadPreviewSizes();
    auto set = std::make_unique<CDwgDrawWnd>();
    CDwgDrawWnd* made = set.get();
    // The registry takes ownership before the windows are made, so made is a borrowed pointer,
    // valid until DestroyPalette. That is why a failed Make returns at once after the destroy.
    RegisterPalette(PaletteKind::CompositeDrawing, std::move(set));
    // The set is made a tenth wider than its floating size: a width of 600 gives 660.
    if (!made->Make({0, 0, sizes.width + sizes.width / 10, sizes.height},
                    {sizes.width, sizes.height}) ||
        made->GetFrame() == nullptr) {
        DestroyPalette(PaletteKind::CompositeDrawing);  // the next show makes it anew
        return;
    }
    // SetMode comes first to set the home folder and caption; with false it leaves the tree alone,
    // so the folder is read into it just once, by FillTree.
    made->GetFrame()->SetMode(mode, folder, false);
    made->GetFrame()->FillTree(folder);
    KxComn_SetCurrentWindow(made->Handle(), true, host::msg::kCommand, 2, 0);
}

// Asks for file, objects and base point in that order, and writes only when all three were given.
// Giving up at any step just ends the nesting. Does nothing if the palette does not exist.
void SaveCompositeDrawing()
{
    CDwgDrawWnd* set = CompositePalette();
    if (set == nullptr)
        return;
    // Out of the way while the user picks in the drawing. The steps below are nested instead of
    // returning early, so that cancelled and failed saves also reach the ShowBar(true) at the end.
    set->ShowBar(false);
    const std::wstring folder = ReadSetting(L"環境設定", L"複合図");
    host::FileDialogSpec spec;
    spec.save = true;
    spec.folder = folder;
    spec.file = WithoutClosingSeparator(folder) + L"\\Drawing.dwg";
    spec.extension = L"dwg";
    spec.filter = L"dwg file (*.dwg)|*.dwg||";
    spec.overwritePrompt = true;
    const auto chosen = host::RunFileDialog(spec);
    if (chosen && !chosen->empty() && !chosen->front().empty()) {
        if (const auto objects = tarvo::ui::SelectObjectsToWrite())
            if (const auto base = tarvo::ui::AskBasePoint(objects->lowerLeft)) {
                auto written = tarvo::ui::WriteObjectsAsDrawing(objects->ids, *base, chosen->front());
                // A failed write is reported on the command line with the error's message, and the
                // palette still comes back.
                if (!written)
                    host::Print(host::Format(L"\n複合図を保存できませんでした: %s",
                                             written.error().message));
            }
    }
    set->ShowBar(true);
}

}  // namespace tarvo::palettes
