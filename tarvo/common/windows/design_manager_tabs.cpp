// The design manager's tab layout: the tabs of DrawManager.csv, each a three-row splitter of
// folder tree, parts list and attribute grid, and the frame's commands and messages.
#include "tarvo/common/windows/design_manager.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/shell_tree.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/part_attr_pane.h"
#include "tarvo/common/windows/parts_tree_pane.h"
#include "tarvo/common/windows/project_route_folders.h"
#include "tarvo/ui/designmgr/folder_order.h"
#include "tarvo/ui/designmgr/gs_preview.h"
#include "tarvo/ui/designmgr/parts_view.h"

#include "host/base/numbers.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tab_strip.h"
#include "host/ui/controls.h"
#include "host/ui/windows.h"
#include "host/ui/view_classes.h"

#include <algorithm>

namespace {

// The height of the strip's row of tabs; the tab's splitter lies below it.
constexpr int kTabRowPx = 22;
// TabStyleOf also returns this in place of a requested style 2.
constexpr int kDefaultTabStyle = 5;
constexpr int kTabTreeId = 101;
constexpr wchar_t kEscapeChar = 27;
// Each tab is a splitter with three panes and a filled tree: a table of more rows than this is
// not a tab list (a damaged or wrong file) and would take the palette minutes to build.
constexpr std::size_t kMaxTabs = 64;

// What a tab of a kind shows: its tree's fill mode (-1 the tree's default), file callback, the
// splitter row hidden at start and the wanted sizes of its three rows.
enum class TabFiles { None, SortedTables, Tables, Drawings };
// hiddenRow counts from 0 at the top, so 2 hides the attribute grid and 1 hides the list of a
// drawing tab. The sizes in rows are in the same top-down order.
struct TabKindRules {
    int fillMode;
    TabFiles files;
    int hiddenRow;
    host::SizePx rows[3];
};

// CreateTab has already folded kinds 10, 11 and 12 into 0 and 1, so they need no case here.
// previewOn matters to kind 6 alone: its tree row asks for 120 instead of 220, which leaves more
// room for the preview below. A kind without a case still gets a table callback, but
// FolderOfTabKind gives it no folder, so its tree stays empty.
TabKindRules RulesOfTabKind(int kind, bool previewOn)
{
    switch (kind) {
        case 0:
        case 1:
        case 3:
        case 20:
            return {1, TabFiles::SortedTables, 2, {{350, 140}, {350, 180}, {350, 800}}};
        case 6:
            return {1, TabFiles::Drawings, 1, {{350, previewOn ? 120 : 220}, {350, 100}, {350, 800}}};
        case 5:
            return {2, TabFiles::Tables, 2, {{350, 250}, {350, 80}, {350, 800}}};
        case 2:
        case 4:
        case 7:
        case 8:
            return {-1, TabFiles::None, 2, {{350, 250}, {350, 80}, {350, 800}}};
        default:
            return {-1, TabFiles::SortedTables, 2, {{350, 140}, {350, 180}, {350, 800}}};
    }
}

// The folder a tab's tree shows, ending with "\".
std::wstring FolderOfTabKind(int kind, const std::wstring& field1, const std::wstring& parts,
                             const std::wstring& system)
{
    // parts and system must already end with a separator, because the pieces are simply joined:
    // "C:\Parts\" and "Valve" give "C:\Parts\Valve\". The route kinds 2, 4, 5, 7 and 8 ignore
    // field1 and use fixed folders below parts.
    switch (kind) {
        case 0:
        case 1:
        case 3:
        case 6:
            return parts + field1 + L"\\";
        case 2:
            return parts + L"経路\\配管\\";
        case 4:
            return parts + L"経路\\ダクト\\";
        case 5:
            return parts + L"経路\\配線\\";
        case 7:
            return parts + L"経路\\電線管\\";
        case 8:
            return parts + L"経路\\桝\\";
        case 20:
            return system + field1 + L"\\";
        default:
            return {};
    }
}

// An empty folder stays empty; a lone "\" would name the root of the drive instead of nothing.
std::wstring WithSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// Strips repeated separators too, so "C:\Parts\\" becomes "C:\Parts", but keeps the last
// character, so "\" stays "\".
std::wstring WithoutSeparator(std::wstring folder)
{
    while (folder.size() > 1 && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

// Empty when there is no system folder, which CreateTab tests before it looks for the folder on
// disk.
std::wstring SearchResultsFolder()
{
    const std::wstring system = tarvo::SystemFolder();
    return system.empty() ? std::wstring() : WithoutSeparator(system) + L"\\検索結果";
}

int TabStyleOf(const std::wstring& options)
{
    // The comma belongs to the match, so TAB= at the very start of the options is not found. The
    // tag is five characters long, hence at + 5; the text handed to WtoI runs to the end of the
    // options, later ones included.
    const std::size_t at = options.find(L",TAB=");
    if (at == std::wstring::npos)
        return kDefaultTabStyle;
    const int style = host::WtoI(options.substr(at + 5));
    return style == 2 ? kDefaultTabStyle : style;
}

// A table that cannot be read counts as an empty one, so a missing tab list gives a palette
// without tabs and not a failed layout. CreateTab reads the duct order file through it as well.
std::vector<host::StringList> TabRowsOf(const std::wstring& csvPath)
{
    auto rows = kxcomn::ReadTable(csvPath, 0, kxcomn::ColumnSelection(), L'|');
    return rows ? std::move(*rows) : std::vector<host::StringList>{};
}

// A part-table entry of a tree: shown when the current tab is of kind 20, when the table (for
// kind 1, the route-parts index table its first field names) holds a part name (SBNM) or a
// part code (S401), or, on kind 1, when the table is one field naming a combination "a+b".
void InsertPartTableItem(host::TreeItem& previous, CShellTree& tree, TreeInfo& entry,
                         const std::wstring* nameFilter)
{
    // Only the last extension is cut: "a.b.csv" is titled "a.b". The name filter below must equal
    // this title exactly, case included.
    const std::size_t dot = entry.displayName.rfind(L'.');
    const std::wstring title =
        dot == std::wstring::npos ? entry.displayName : entry.displayName.substr(0, dot);
    if (nameFilter != nullptr && title != *nameFilter)
        return;
    const std::optional<std::wstring> extension = tarvo::ui::EntryExtension(entry);
    if (!extension || !host::EqualCaseless(*extension, L"csv"))
        return;
    // The kind comes from the frame, not from the tree, so the tab being filled must be the
    // selected one. CreateTab selects each new tab before it fills the tree for that reason.
    // Without a frame the kind is -1 and only the column test below decides.
    const CKFrameWnd* frame = DesignManagerFrame();
    const int kind = frame != nullptr ? frame->GetSelectedNumber() : -1;
    std::wstring table = entry.parsingName;
    std::vector<std::wstring> fields;
    // On kind 1 the entry is itself an index table. A first field "Elbow" makes the code examine
    // "Elbow.csv" in the folder of the index setting, while the tree still shows the entry's own
    // title.
    if (kind == 1) {
        fields = tarvo::ReadAllFields(table);
        if (fields.empty())
            return;
        table = tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"経路部品索引"),
                                fields.front() + L".csv");
    }
    const std::vector<std::wstring> examined = tarvo::ReadAllFields(table);
    // On kind 1 fields is filled by now, so an unreadable named table does not end the check here;
    // the combination test below still gets its turn. For other kinds an empty table is dropped,
    // even on kind 20.
    if (examined.empty() && fields.empty())
        return;
    const CAttributeData attributes;
    bool shown = kind == 20 || attributes.FindAtt(&examined, L"SBNM") >= 0 ||
                 attributes.FindAtt(&examined, L"S401") >= 0;
    // Splitting at "+" makes "a+b" two parts, which is shown, and "a" one part, which is not.
    if (!shown && kind == 1 && fields.size() == 1) {
        host::StringList parts;
        kxcomn::AppendFields(fields.front(), L'+', kxcomn::ColumnSelection(), parts);
        shown = parts.size() > 1;
    }
    if (!shown)
        return;
    // Each entry goes in after the last one that was really inserted. When an insert fails,
    // previous keeps its value, so the following entry still has a valid place in the order.
    entry.insert.after = previous;
    entry.insert.item.text = title;
    if (const host::TreeItem item = tree.InsertPrepared(entry); item != 0)
        previous = item;
}

// Fits FilterTreeFolders to the signature the tree expects. The entries are passed by reference,
// so the filter works on the tree's own list; its result and the filter text are not used.
void FolderCallback(CShellTree& tree, const wchar_t* /*filter*/, host::TreeItem parent,
                    std::vector<TreeInfo>& entries)
{
    (void)tarvo::ui::FilterTreeFolders(tree, parent, entries);
}

}  // namespace

// Tests the object and its window, since m_tabs can outlive the window. It already holds while
// CreateTabLayout is adding tabs, so the methods that depend on it also run with only part of the
// tabs built.
bool CKFrameWnd::HasTabs() const
{
    return m_tabs != nullptr && m_tabs->Handle().Exists();
}

bool CKFrameWnd::IsTabLayout() const
{
    return HasTabs();
}

// An index or -1. Callers check the range again, because the strip's selection is passed on
// unchecked.
int CKFrameWnd::ActiveTab() const
{
    return HasTabs() ? m_tabs->Selection() : -1;
}

// An index out of range is ignored. LayoutTabs is called directly, so the splitter shown matches
// the new selection whether or not the strip reports the change.
void CKFrameWnd::SetActiveTab(int index)
{
    if (!HasTabs() || index < 0 || index >= TabCount())
        return;
    (void)m_tabs->SetSelection(index);
    LayoutTabs();
}

// Gives the kind of the tab, not its index, and -1 when there is none. m_tabOverride, when it is
// not -1, stands in for the active tab. With tab 2 active and a row whose third field is "6", the
// result is 6.
int CKFrameWnd::GetSelectedNumber() const
{
    const int tab = m_tabOverride != -1 ? m_tabOverride : ActiveTab();
    if (!HasTabs() || tab < 0 || tab >= TabCount())
        return -1;
    const host::StringList& row = m_tabRows[static_cast<std::size_t>(tab)];
    return row.size() > 2 ? host::WtoI(row[2]) : -1;
}

// Here -1 asks for the active tab, while any other number is a kind and gives the first tab of
// that kind. The pointer leads into m_tabRows, so it must not be kept across a change of that
// list.
const host::StringList* CKFrameWnd::GetTabRow(int kind) const
{
    if (!HasTabs())
        return nullptr;
    if (kind == -1) {
        const int tab = ActiveTab();
        return tab >= 0 && tab < TabCount() ? &m_tabRows[static_cast<std::size_t>(tab)] : nullptr;
    }
    const int tab = FindTabOfKind(kind);
    return tab >= 0 ? &m_tabRows[static_cast<std::size_t>(tab)] : nullptr;
}

// Compares with the kinds CreateTab wrote back: a tab listed as 10 in the file is found as 0, and
// a search for 10 does not find it. The first match wins when several tabs share a kind.
int CKFrameWnd::FindTabOfKind(int kind) const
{
    for (int i = 0; i < TabCount(); ++i) {
        const host::StringList& row = m_tabRows[static_cast<std::size_t>(i)];
        if (row.size() > 2 && host::WtoI(row[2]) == kind)
            return i;
    }
    return -1;
}

// In the layout without tabs the answer is the frame's own splitter, whatever the index; the
// const_cast lets this const method hand it out for change. With tabs, -1 means the active one.
host::Splitter* CKFrameWnd::GetTabSplitter(int index) const
{
    if (!HasTabs())
        return const_cast<host::Splitter*>(&m_wndSplitter);
    const int tab = index == -1 ? ActiveTab() : index;
    // The range is that of the splitters, not of the rows, because during CreateTabLayout the rows
    // are complete before their splitters exist.
    if (tab < 0 || tab >= static_cast<int>(m_tabSplitters.size()))
        return nullptr;
    return m_tabSplitters[static_cast<std::size_t>(tab)].get();
}

std::wstring CKFrameWnd::GetGridFile() const
{
    // The cast turns a missing pane, or one of another class, into an empty file name.
    const auto* grid = dynamic_cast<const CAttGridView*>(GetAttGridView(-1));
    return grid != nullptr ? grid->GridFile() : std::wstring();
}

// Does nothing without a parts list or while no setter is installed.
void CKFrameWnd::SetPlacementCommand(const std::wstring& command)
{
    if (host::Window* list = GetRightView(-1); list != nullptr && PartsListPlacementSetter())
        PartsListPlacementSetter()(*list, command);
}

// Gives the tree row about 36 percent of each tab's height, hidden tabs included. The integer
// division comes first: 509 / 10 is 50, and 50 * 3.6 gives 180.
void CKFrameWnd::SetTreeRowHeights()
{
    for (int i = 0; i < static_cast<int>(m_tabSplitters.size()); ++i) {
        host::Splitter& splitter = *m_tabSplitters[static_cast<std::size_t>(i)];
        const int height = splitter.Handle().ClientRect().Height();
        (void)splitter.SetRowHeight(0, static_cast<int>(height / 10 * 3.6));
    }
}

// m_findBarWanted is the user's wish and survives a change of tab; the bar itself is visible only
// on a tab of kind 0. Toggling works only there. On other tabs the bar is hidden and the wish
// kept, so a later call with false on a kind 0 tab brings it back.
void CKFrameWnd::ShowFindBar(bool toggle)
{
    if (m_findBar == nullptr || !m_findBar->Handle().Exists())
        return;
    if (GetSelectedNumber() == 0) {
        if (toggle)
            m_findBarWanted = !m_findBarWanted;
        m_findBar->Handle().Show(m_findBarWanted ? host::ShowCommand::Show
                                                 : host::ShowCommand::Hide);
    } else if (m_findBarWanted) {
        m_findBar->Handle().Show(host::ShowCommand::Hide);
    }
    // The strip gives up or regains the height of the bar, so the panes must be placed again after
    // each change of visibility.
    LayoutTabs();
}

// Builds in a fixed order: strip, rows, tabs, selection, layout. An empty or refused table still
// counts as success with no tabs; only a strip or a tab that cannot be made returns false.
bool CKFrameWnd::CreateTabLayout(const std::wstring& csvPath)
{
    const std::wstring options = tarvo::ReadOption(L"DRAWING_MANAGER");
    m_tabStyle = TabStyleOf(options);
    m_tabs = std::make_unique<host::TabStrip>();
    if (!m_tabs->Bind(host::NewWindow({.className = std::wstring(host::kTabStripClass),
                                       .style = host::style::kChild | host::style::kVisible |
                                                host::style::kClipChildren,
                                       .rect = Handle().ClientRect(),
                                       .parent = Handle(),
                                       .id = kDesignManagerTabsId})))
        return false;
    // A style number the strip has no look for leaves it at its default look (style 5).
    (void)m_tabs->SetLook(m_tabStyle);
    m_tabRows = TabRowsOf(csvPath);
    // 64 rows are accepted. With 65 the whole table is dropped, not just the rows beyond the
    // limit.
    if (m_tabRows.size() > kMaxTabs) {
        kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(csvPath)) + L": " +
                             std::to_wstring(m_tabRows.size()) + L" tabs, more than the " +
                             std::to_wstring(kMaxTabs) +
                             L" the design manager holds; it shows no tab");
        m_tabRows.clear();
    }
    for (int i = 0; i < TabCount(); ++i)
        if (!CreateTab(i))
            return false;
    // CreateTab leaves the tab it added last selected, so the selection goes back to the first.
    if (TabCount() > 0)
        (void)m_tabs->SetSelection(0);
    LayoutTabs();
    return true;
}

// Besides building the panes, this rewrites its row: field 1 becomes the full folder and field 2
// the kind the code works with. The other methods read the row in that form, so they rely on this
// having run.
bool CKFrameWnd::CreateTab(int index)
{
    host::StringList& row = m_tabRows[static_cast<std::size_t>(index)];
    // Every row needs its kind; a short one is filled out as a tab of no kind.
    while (row.size() < 3)
        row.emplace_back();
    m_buildingTitle = row[0];
    int kind = host::WtoI(row[2]);
    // Tells a written 0 from an empty field and from kind 10, which becomes 0 just below. "0"
    // gives true; "" and "10" give false, and those tabs do not get the search results folder at
    // their start.
    const bool fileKindZero = kind == 0 && !row[2].empty();
    if (kind == 10)
        kind = 0;
    else if (kind == 11 || kind == 12)
        kind = 1;
    // Stored before the tree is filled, because InsertPartTableItem asks GetSelectedNumber, which
    // reads this field.
    row[2] = std::to_wstring(kind);

    // The splitter is a child of the strip, so LayoutTabs places it in the strip's coordinates.
    auto splitter = std::make_unique<host::Splitter>();
    if (!splitter->CreateStatic(*m_tabs, 3, 1))
        return false;
    (void)m_tabs->InsertItem(index, row[0]);
    (void)m_tabs->SetSelection(index);

    const TabKindRules rules =
        RulesOfTabKind(kind, tarvo::Contains(tarvo::ReadOption(L"DRAWING_MANAGER"), L",PV=ON"));
    // A drawing tab lists drawings and previews them; the others list parts over their grid.
    const bool drawings = rules.files == TabFiles::Drawings;
    // The class of a parts list is chosen at run time from the frame's spec. It may yield no view,
    // which is caught below before any pane is created.
    std::unique_ptr<host::Window> list = drawings ? std::make_unique<CPartsView>()
                                                  : host::CreateViewOfClass(m_spec.paneClass);
    std::unique_ptr<host::Window> bottom = drawings
                                               ? std::unique_ptr<host::Window>(std::make_unique<CGsPreView>())
                                               : std::make_unique<CAttGridView>();
    if (list == nullptr ||
        !splitter->CreateView(0, 0, std::make_unique<CPartsTreePane>(kTabTreeId), rules.rows[0]) ||
        !splitter->CreateView(1, 0, std::move(list), rules.rows[1]) ||
        !splitter->CreateView(2, 0, std::move(bottom), rules.rows[2])) {
        (void)splitter->Handle().Destroy();
        return false;
    }
    auto* pane = dynamic_cast<CPartsTreePane*>(splitter->Pane(0, 0));
    CShellTree& tree = pane->Tree();
    // Ties the tree to the list of its own tab. ShowSearchResult cuts this link for a moment and
    // restores it.
    tree.AssociateWnd(splitter->Pane(1, 0));
    (void)splitter->HideRow(rules.hiddenRow);

    const std::wstring parts = WithSeparator(tarvo::ReadSetting(L"環境設定", L"標準部品"));
    const std::wstring system = WithSeparator(tarvo::SystemFolder());
    // Must read field 1 before it is overwritten below, as it still holds the name from the file
    // here.
    const std::wstring folder = FolderOfTabKind(kind, row.size() > 1 ? row[1] : L"", parts, system);
    if (rules.fillMode >= 0)
        tree.FillTreeMode(rules.fillMode);
    // The callbacks go in before PopulateTree, so that the first fill already passes through them.
    switch (rules.files) {
        case TabFiles::SortedTables:
            tree.SetCallfile([](CShellTree& t, const wchar_t*, host::TreeItem, std::vector<TreeInfo>& e) {
                tarvo::ui::ListPartTablesSorted(t, e, &InsertPartTableItem);
            });
            break;
        case TabFiles::Tables:
            tree.SetCallfile([](CShellTree& t, const wchar_t*, host::TreeItem, std::vector<TreeInfo>& e) {
                tarvo::ui::ListPartTables(t, e, &InsertPartTableItem);
            });
            break;
        case TabFiles::Drawings:
            tree.SetCallfile([](CShellTree& t, const wchar_t*, host::TreeItem, std::vector<TreeInfo>& e) {
                tarvo::ui::ListDrawings(t, e);
            });
            break;
        case TabFiles::None:
            break;
    }
    tree.SetCallFolder(&FolderCallback, kind);
    if (row.size() < 2)
        row.emplace_back();
    // A file entry "Valve" under "C:\Parts\" becomes "C:\Parts\Valve\". ReloadTree and
    // RegistrationFolder use this full path.
    row[1] = folder;
    // Handed over before the tree is filled, so that GetTabSplitter finds this tab during the
    // fill. Tabs are built in index order, which keeps the two lists parallel. The reference tree
    // stays valid, since only the owner changes.
    m_tabSplitters.push_back(std::move(splitter));
    // Keeps the selections made while filling and opening folders from being handled like a user's
    // choice. No return lies between here and the line that turns the handling on again; an exit
    // added in between would leave the tree without it.
    tree.SetSelectionHandlingOff(true);
    if (!folder.empty())
        tree.PopulateTree(WithoutSeparator(folder), false, nullptr);
    // Comes after the tab's own folder on purpose: SearchParts takes the tree's first root as the
    // library to search.
    if (fileKindZero) {
        if (const std::wstring results = SearchResultsFolder(); !results.empty() &&
                                                                host::PathExists(results))
            tree.PopulateTree(results, true, nullptr);
    }
    // Opens one duct folder at the start: the first field of the first row in the order file, or
    // the square duct folder by default. The path begins with the name of the tab's own folder,
    // for example "ダクト\角ダクト".
    if (kind == 4) {
        const std::vector<host::StringList> order = TabRowsOf(folder + L"ダクト.odr");
        // An empty file reads as one empty row: it names no entry either.
        const bool named = !order.empty() && !order.front().empty() && !order.front().front().empty();
        const std::wstring open = named ? order.front().front() : L"角ダクト";
        tree.TunnelTree(host::SplitPath(WithoutSeparator(folder)).baseName + L"\\" + open);
    }
    tree.SetSelectionHandlingOff(false);
    return true;
}

// Null in the layout without tabs, without looking at the panes of the frame's own splitter.
CPartsView* CKFrameWnd::GetPartsView(int index) const
{
    return HasTabs() ? FindPane<CPartsView>(index) : nullptr;
}

CGsPreView* CKFrameWnd::GetGsPreView(int index) const
{
    return HasTabs() ? FindPane<CGsPreView>(index) : nullptr;
}

// The folder CreateTab resolved for the active tab. Empty without an active tab, or when its kind
// has no folder.
std::wstring CKFrameWnd::RegistrationFolder() const
{
    const host::StringList* row = GetTabRow(-1);
    return row != nullptr && row->size() > 1 ? WithSeparator((*row)[1]) : std::wstring();
}

void CKFrameWnd::ReloadRegistrationTree()
{
    // With no active tab this passes -1, and ReloadTree returns because no row has that index.
    ReloadTree(ActiveTab());
}

void CKFrameWnd::DrawPaneCaption(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                                 int heightPx, int indentPx) const
{
    DrawPaneHeader(canvas, widthPx, caption, heightPx, indentPx);
}

// Unlike GetTabSplitter, -1 does not stand for the active tab here. A tab without a folder is left
// as it is.
void CKFrameWnd::ReloadTree(int index)
{
    CShellTree* tree = GetLeftView(index);
    const host::StringList* row =
        index >= 0 && index < TabCount() ? &m_tabRows[static_cast<std::size_t>(index)] : nullptr;
    if (tree == nullptr || row == nullptr || row->size() < 2 || (*row)[1].empty())
        return;
    tree->SetSelectionHandlingOff(true);
    tree->PopulateTree(WithoutSeparator((*row)[1]), false, nullptr);
    tree->SetSelectionHandlingOff(false);
}

// Places everything from the frame's client area and shows only the active splitter. In a client
// area 300 wide and 600 high with a bar of 30, the strip takes 0 to 570, the bar 570 to 600 and
// the splitters 22 to 570.
void CKFrameWnd::LayoutTabs()
{
    if (!HasTabs())
        return;
    host::RectPx client = Handle().ClientRect();
    // The height is reserved by the wish and the kind of the tab, while the bar is placed below by
    // its visibility. ShowFindBar sets the visibility before it calls this.
    if (m_findBar != nullptr && m_findBar->Handle().Exists() && m_findBarWanted &&
        GetSelectedNumber() == 0)
        client.bottom -= m_findBar->Handle().PlacedRect().Height();
    (void)m_tabs->Handle().Place(client);
    if (m_findBar != nullptr && m_findBar->Handle().Exists() && m_findBar->Handle().IsVisible()) {
        const int barHeight = m_findBar->Handle().PlacedRect().Height();
        (void)m_findBar->Handle().Place({0, client.bottom, client.Width(), client.bottom + barHeight});
    }
    const int active = m_tabs->Selection();
    for (int i = 0; i < static_cast<int>(m_tabSplitters.size()); ++i) {
        // The lower bound keeps the rectangle from turning over in a tiny frame: a height of 10
        // gives 22 to 22, an empty area. Hidden splitters are placed too.
        const host::WindowHandle splitter = m_tabSplitters[static_cast<std::size_t>(i)]->Handle();
        (void)splitter.Place({0, kTabRowPx, client.Width(), std::max(kTabRowPx, client.Height())});
        splitter.Show(i == active ? host::ShowCommand::Show : host::ShowCommand::Hide);
    }
}

void CKFrameWnd::OnTabChanged()
{
    // Another tab ends the command that is dragging a part of the tab left.
    const host::Document* current = host::DocumentManager::Get().Current();
    // The escape goes out only while a drag is on and the document is busy; a quiescent document
    // has no command to end.
    if (CDrag::GetDragState() != 0 && current != nullptr && !current->IsQuiescent())
        (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         static_cast<host::WParam>(kEscapeChar), 0);
    // Needed although ShowFindBar lays out as well, because that method returns early when there
    // is no find bar, and the old tab's splitter would stay in view.
    LayoutTabs();
    ShowFindBar(false);
}

// The folder lists are rebuilt first, so that the trees are refilled after the project's lists are
// up to date. Only pipe and duct route tabs are reloaded.
void CKFrameWnd::OnProjectChanged()
{
    tarvo::BuildProjectRouteFolderLists();
    for (int i = 0; i < TabCount(); ++i) {
        // Field 2 is read without a size check, because CreateTab fills each row it builds up to
        // three fields.
        const int kind = host::WtoI(m_tabRows[static_cast<std::size_t>(i)][2]);
        if (kind == tarvo::ui::kPipeRouteTab || kind == tarvo::ui::kDuctRouteTab)
            ReloadTree(i);
    }
}

// Messages handled here return at once; those that break out of the switch go on to the base
// class.
host::LResult CKFrameWnd::OnMessage(host::Message& m)
{
    switch (m.id) {
        case kxcomn::kShellTreeFolderChanged:
            // The parts list tells the frame of every folder it shows; the frame keeps nothing.
            return 0;
        case kProjectChangedMessage:
            OnProjectChanged();
            return 0;
        // The base class handles the new size first and the tabs are placed after it, so the tab
        // layout has the last word. Its result is still what the sender gets.
        case host::msg::kSize: {
            const host::LResult result = kxcomn::SplitterFrame::OnMessage(m);
            LayoutTabs();
            return result;
        }
        case host::msg::kTabActiveChanged:
            // Only the frame's own strip counts; the same message from another strip goes to the
            // base class. HasTabs must come first, since m_tabs is dereferenced after it.
            if (!HasTabs() || host::WindowHandle::FromValue(static_cast<std::uintptr_t>(
                                  m.lParam)) != m_tabs->Handle())
                break;
            OnTabChanged();
            return 1;
        case host::msg::kCommand:
            switch (host::LowWord(m.wParam)) {
                case kFrameHomeCommand:
                    RefreshTree();
                    return 0;
                case kFrameSearchBarCommand:
                    ShowFindBar(true);
                    return 0;
                case kFrameMoveCommand:
                    // The palette set's bar is hidden before the move command is sent; without a
                    // host set only the command is sent.
                    if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
                        set->ShowBar(false);
                    (void)ApiComn_sendCommand(L"KX_KIKI_MOVE", true, false, true);
                    return 0;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return kxcomn::SplitterFrame::OnMessage(m);
}
