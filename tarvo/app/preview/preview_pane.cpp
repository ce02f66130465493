// The preview pane as a window: its creation, layout, header band, commands and the search for a
// part by name.
#include "tarvo/app/preview/preview_pane.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/settings_access.h"

#include "tarvo/pipe/common/preview_tables.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/key_state.h"
#include "host/ui/menu.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view_classes.h"

namespace tarvo::pipe::preview {
namespace {

// Runs the preview pane's window: it creates the list, lays it out under the header band and turns
// window messages into calls on the pane. OnMessage is the entry point, from which creation,
// sizing, commands, list notices and right clicks branch. The toggles and the view choice change a
// member or a style and then list m_currentFolder again through OnShowFolder. Behaviour that
// differs by host depends on the CKFrameWnd found among the parents and on m_managerOptions, which
// OnCreate fills before the other methods test it.
constexpr wchar_t kViewNames[][4] = {L"平面", L"底面", L"右側面", L"左側面",
                                     L"正面", L"背面", L"その他"};
// The view-direction menu's entries by position (separators empty).
constexpr const wchar_t* kViewMenuNames[] = {L"平面", L"底面", L"",     L"右側面", L"左側面",
                                             L"",     L"正面", L"背面", L"",       L"その他"};
// The Windows virtual-key code of Shift. OnContextMenu takes a negative key state as held down.
constexpr int kShiftKey = 0x10;
// Positions of the view menu's separators among its commands.
constexpr int kViewSeparators[] = {2, 5, 8};
// Used when the icon size option is empty, and kept only with ",PCT=ON".
constexpr int kDefaultIconPx = 64;
// Replaces even a configured size when ",PCT=ON" is absent, see OnCreate.
constexpr int kPlainIconPx = 48;
// Added to the icon size for the width of a cell: 48 + 25 = 73 pixels. OnCreate's spacing and
// ArrangeIcons's steps both use it, so they stay in agreement.
constexpr int kIconColumnExtraPx = 25;
constexpr int kIconRowExtraPx = 40;

// The factory handed to RegisterViewClass; whoever calls it owns the new pane.
std::unique_ptr<host::Window> MakePreviewPane()
{
    return std::make_unique<CPreView>();
}

// The position counts from kFirstViewCommand with separators included, so the numbers 32781, 32784
// and 32787 are never view commands.
bool IsSeparator(int position)
{
    for (const int separator : kViewSeparators)
        if (separator == position)
            return true;
    return false;
}

}  // namespace

// Only the factory's address is registered here; no pane is built until a frame asks for the class
// name.
void RegisterPreviewPaneClass()
{
    host::RegisterViewClass(kPaneClassName, &MakePreviewPane);
}

}  // namespace tarvo::pipe::preview

using namespace tarvo::pipe::preview;

// No window exists yet, so only plain members are filled here; the list waits for OnCreate.
CPreView::CPreView()
{
    // These names have no separators, so their index is not m_viewIndex: 正面 is 4 here but 6 in the
    // menu.
    for (const wchar_t* name : kViewNames)
        m_viewNames.emplace_back(name);
    const tarvo::PreviewPaneStart& start = tarvo::PreviewPaneStartValues();
    m_doubleLine = !start.singleLine;
    m_listKind = start.kind;
    std::vector<host::StringList*> colours;
    const std::wstring colourFile = tarvo::JoinPath(tarvo::SystemFolder(), L"ｶﾗｰﾃｰﾌﾞﾙ.txt");
    // Zero means the file was read. With any other result the colour table stays empty and the
    // pane still works without it.
    if (KxComn_ReadConfigFile(colourFile.c_str(), colours, 0, nullptr, L"|", 0) == 0) {
        for (const host::StringList* row : colours)
            m_colorTable.push_back(*row);
    }
    // Called whether or not the read succeeded. The rows were copied by value, so m_colorTable
    // does not depend on these pointers.
    KxComn_RemoveAllFree(colours);
    ReadSingleLineFolders();
}

CPreView::~CPreView()
{
    // The buttons go while the pane's window, their parent, still exists.
    m_doubleLineButton.reset();
    m_pictureButton.reset();
    m_homeButton.reset();
}

// Entries are separated by ";" and may end in a list of exceptions. "A;B<x,y>" gives the folders A
// and B and the exceptions B\x and B\y. Both lists are appended to, so a second call would double
// them.
void CPreView::ReadSingleLineFolders()
{
    const std::wstring entries = tarvo::ReadSetting(L"環境設定", L"単線機器");
    if (entries.empty())
        return;
    for (std::wstring entry : host::Split(entries, L";", false)) {
        const int open = host::FindLast(entry, L'<');
        // For "B<x,y>" open is 1 and the size 6, so 3 characters are taken from index 2: "x,y". An
        // entry lacking either bracket is kept whole as a folder.
        if (!entry.empty() && entry.back() == L'>' && open >= 0) {
            const std::wstring names = host::Mid(entry, open + 1,
                                                 static_cast<int>(entry.size()) - open - 2);
            entry = host::Left(entry, open);
            for (const std::wstring& name : host::Split(names, L",", false))
                m_singleLineExceptions.push_back(entry + L"\\" + name);
        }
        m_singleLineFolders.push_back(entry);
    }
}

// The search starts at the parent and stops at the nearest frame. Other windows in between are
// passed over, because the cast gives null for them.
CKFrameWnd* CPreView::Frame() const
{
    for (host::WindowHandle at = Handle().Parent(); !at.IsNull(); at = at.Parent()) {
        if (auto* frame = dynamic_cast<CKFrameWnd*>(host::Window::FromHandle(at)))
            return frame;
    }
    return nullptr;
}

bool CPreView::IsTabbedHost() const
{
    const CKFrameWnd* frame = Frame();
    return frame != nullptr && frame->IsTabLayout();
}

// Outside a frame the result is -1, which matches none of the row numbers tested in this file.
int CPreView::HostNumber() const
{
    const CKFrameWnd* frame = Frame();
    return frame != nullptr ? frame->GetSelectedNumber() : -1;
}

bool CPreView::IsIconView() const
{
    // The view type is a field of several bits, and the icon type is zero in Windows, so the field
    // is masked and compared rather than tested for a bit.
    return (m_list.Handle().Style() & host::style::kListViewTypeMask) == host::style::kListViewIcon;
}

// Returning -1 makes OnMessage report the creation as failed.
int CPreView::OnCreate()
{
    // Outside the design manager the options stay empty, so the searches for ",PCT=ON" find
    // nothing and those features are off.
    m_managerOptions = IsTabbedHost() ? tarvo::ReadOption(L"DRAWING_MANAGER") : std::wstring();
    m_caption = m_doubleLine ? L"   複線 部品一覧" : L"   単線 部品一覧";
    const unsigned style = host::style::kChild | host::style::kVisible |
                           host::style::kClipChildren | host::style::kTabStop |
                           host::style::kListViewSingleSel | host::style::kListViewOwnerDrawFixed;
    if (!m_list.Create({.className = std::wstring(host::kListViewClass),
                        .style = style,
                        .rect = {0, 30, 300, 80},
                        .parent = Handle(),
                        .id = kListId}))
        return -1;
    m_list.SetExtendedStyle(host::style::kListViewExGridLines);
    m_list.InsertColumn(0, L"部品名");
    m_iconSize = kDefaultIconPx;
    if (const std::wstring icon = tarvo::ReadOption(L"ﾌﾟﾚﾋﾞｭｰｱｲｺﾝ"); !icon.empty())
        m_iconSize = host::WtoI(icon);
    if (host::FindCaseless(m_managerOptions, L",PCT=ON") >= 0) {
        m_list.SetIconSpacing(m_iconSize, m_iconSize);
    } else {
        // The size read above is dropped here: cells become 73 by 88 pixels around 48-pixel icons.
        m_iconSize = kPlainIconPx;
        m_list.SetIconSpacing(m_iconSize + kIconColumnExtraPx, m_iconSize + kIconRowExtraPx);
    }
    return 0;
}

void CPreView::OnSize()
{
    // A size message can come before the list exists, hence the check below. In a client area of
    // 300 by 200 with a 24-pixel header, the list covers x 0 to 298 and y 24 to 200.
    const host::RectPx client = Handle().ClientRect();
    if (m_list.Handle().Exists())
        (void)m_list.Handle().Place({client.left, client.top + m_headerHeight,
                                     client.left + client.Width() - 2, client.bottom});
    LayoutButtons();
    ArrangeIcons();
}

// The header is painted first because the toggles' boxes lie on it. Without a frame only the boxes
// are drawn.
void CPreView::DrawContent(host::Canvas& canvas)
{
    const int width = Handle().ClientRect().Width();
    if (const CKFrameWnd* frame = Frame())
        frame->DrawPaneHeader(canvas, width, m_caption, m_headerHeight, 0);
    DrawButtonStates(canvas);
}

std::wstring CPreView::ViewMenuEntry(int position)
{
    return position >= 0 && position < static_cast<int>(std::size(kViewMenuNames))
               ? kViewMenuNames[position]
               : L"";
}

// In report view nothing is moved, but the count is still returned; it is 0 before the list
// exists.
int CPreView::ArrangeIcons()
{
    const int count = m_list.Handle().Exists() ? m_list.Count() : 0;
    if (!IsIconView())
        return count;
    const int cell = m_iconSize + kIconColumnExtraPx;  // a + 25
    const int width = Handle().ClientRect().Width();    // W
    // c icons a row, g the gap; no whole icon a row puts them all in one row.
    const int perRow = cell > 0 ? width / cell : 0;
    // The pixels left over are shared among the gaps, one more than the icons. With W = 400 and a
    // = 48 the cell is 73, 5 fit, 35 pixels remain and g = 35 / 6 = 5, so icons start at x = 5,
    // 83, 161, 239 and 317, and the sixth at x = 5, y = 88.
    const int gap = perRow > 0 ? (width % cell) / (perRow + 1) : 0;
    int x = gap;
    int y = 0;
    for (int item = 0; item < count; ++item) {
        // Testing perRow first also keeps the remainder below from dividing by zero in a very
        // narrow pane.
        if (perRow > 0 && item > 0 && item % perRow == 0) {
            x = gap;
            y += m_iconSize + kIconRowExtraPx;
        }
        (void)m_list.SetItemPosition(item, {x, y});
        x += m_iconSize + gap + kIconColumnExtraPx;
    }
    return count;
}

void CPreView::OnCommand(int id)
{
    // View commands count only for list kind 0. In other kinds, and for separator numbers, the
    // number falls through and matches nothing below.
    if (id >= kFirstViewCommand && id <= kLastViewCommand && m_listKind == 0 &&
        !IsSeparator(id - kFirstViewCommand)) {
        // The index is a menu position with separators counted: command 32785 gives 6, 正面.
        m_viewIndex = id - kFirstViewCommand;
        // The argument points into m_currentFolder itself, so it is valid only as long as that
        // string is unchanged.
        OnShowFolder(m_currentFolder.c_str());
        return;
    }
    // The range test relies on the four button numbers being consecutive, 235 to 238.
    if (id >= kDoubleLineButton && id <= kSearchButton)
        OnButton(id);
    else if (id == kListStyleCommand)
        ToggleListStyle();
    else if (id == kDoubleLineCommand)
        ToggleDoubleLine();
}

void CPreView::ToggleDoubleLine()
{
    m_doubleLine = !m_doubleLine;
    // The listing takes the line mode from the design manager's toggle: it follows.
    if (m_doubleLineButton)
        m_doubleLineButton->SetCheck(m_doubleLine ? host::kChecked : host::kUnchecked);
    OnShowFolder(m_currentFolder.c_str());
}

// Does nothing when the state already holds, which spares a new listing.
void CPreView::SetDoubleLine(bool state)
{
    if (m_doubleLine != state)
        ToggleDoubleLine();
}

void CPreView::ToggleListStyle()
{
    // Read before the style changes, since the column width below depends on which view is being
    // left.
    const bool icons = IsIconView();
    m_list.Handle().ModifyStyle(host::style::kListViewTypeMask,
                                icons ? host::style::kListViewReport : host::style::kListViewIcon);
    if (icons)
        (void)m_list.SetColumnWidth(0, m_list.Handle().ClientRect().Width() - 5);
    OnShowFolder(m_currentFolder.c_str());
}

// Gives the label the user sees, so searches and menus agree with the icon view. A row beyond
// m_pictureNames falls back to the list's own text.
std::wstring CPreView::GetItemLabel(int row) const
{
    if (host::FindCaseless(m_managerOptions, L",PCT=ON") >= 0 && IsIconView() && row >= 0 &&
        row < static_cast<int>(m_pictureNames.size()))
        return m_pictureNames[static_cast<std::size_t>(row)];
    return m_list.ItemText(row, 0);
}

void CPreView::OnFindPart(const std::wstring& path, bool use)
{
    std::wstring name;
    if (const int slash = host::FindLast(path, L'\\'); slash >= 0) {
        // Lower-casing lets the removal below match ".CSV" too: "Lib\Elbow.CSV" becomes "elbow".
        // Other extensions stay in the name.
        name = host::ToLowerAscii(host::Mid(path, slash + 1));
        (void)host::ReplaceAll(name, L".csv", L"");
    } else {
        name = host::SplitPath(path).baseName;
    }
    for (int row = 0; row < m_list.Count(); ++row) {
        if (!host::EqualCaseless(GetItemLabel(row), name))
            continue;
        // The row is selected before OnUsePart runs, because that call is given no row. The first
        // matching row wins.
        m_list.SetItemState(row, host::kListStateSelected | host::kListStateFocused,
                            host::kListStateSelected | host::kListStateFocused);
        (void)m_list.EnsureVisible(row, false);
        if (use)
            OnUsePart();
        return;
    }
    // A plain search that finds nothing stays silent; only a request to use the part may warn.
    if (use)
        SayChosenFamilyUnlisted(host::Mid(path, host::FindLast(path, L'\\') + 1));
}

void CPreView::SayChosenFamilyUnlisted(const std::wstring& name) const
{
    // The folder chosen is the one listed last; its family table names the family.
    if (name.empty() || !FileThere(m_currentFolder + name + L".csv"))
        return;
    // For a family Elbow this is ElbowD-01.dxf or ElbowS-01.dxf. The folder is joined without a
    // separator, so m_currentFolder must end in one.
    const std::wstring drawing =
        m_currentFolder + name + (m_doubleLine || m_routeDoubleLine ? L"D-01.dxf" : L"S-01.dxf");
    // Either file is enough to stay silent, as the kxf figure can stand in for the drawing.
    if (!FileThere(drawing) && !FileThere(WithExtension(drawing, L"kxf")))
        kxcomn::WarnDataOnce(UnlistedPartLine(drawing, name));
}

void CPreView::OnContextMenu(host::PointPx at)
{
    const bool tabbed = IsTabbedHost();
    const int number = HostNumber();
    const bool shift = host::KeyState(kShiftKey) < 0;
    // In the design manager this branch handles every right click except Shift on row 0, which
    // goes on to the view menu below.
    if (tabbed && !(number == 0 && shift)) {
        if (number != 0 && number != 1 && number != 3)
            return;
        host::Menu rows;
        // Rows take the numbers 1 to count, so with 3 rows the toggles are 4 and 5. Zero is left
        // for a dismissed menu.
        const int count = m_list.Count();
        for (int row = 0; row < count; ++row) {
            (void)rows.AddItem(row + 1, GetItemLabel(row));
            if (m_images != nullptr && m_list.ItemImage(row) >= 0)
                (void)rows.SetItemImage(row, m_images->Image(m_list.ItemImage(row)));
        }
        // The toggles are numbered after the rows, so that every row's number picks its row.
        const int doubleLineEntry = count + 1;
        const int listStyleEntry = count + 2;
        (void)rows.AddItem(0, L"", host::kMenuSeparator);
        (void)rows.AddItem(doubleLineEntry, L"単複切替");
        (void)rows.AddItem(listStyleEntry, L"一覧表示切替");
        // The choice is returned instead of sent as a command, so a row numbered 235 cannot be
        // mistaken for a button in OnCommand.
        const int chosen = host::TrackPopup(rows, at, Handle(),
                                            host::kTrackRightButton | host::kTrackReturnCommand);
        if (chosen == doubleLineEntry) {
            ToggleDoubleLine();
        } else if (chosen == listStyleEntry) {
            ToggleListStyle();
        } else if (chosen > 0 && chosen <= count) {
            const int row = chosen - 1;
            (void)m_list.EnsureVisible(row, true);
            // Item -1 stands for all items. Clearing first makes the selection below a real change
            // even for the row already selected.
            m_list.SetItemState(-1, 0, host::kListStateSelected);
            m_list.SetItemState(row, host::kListStateSelected | host::kListStateFocused,
                                host::kListStateSelected | host::kListStateFocused);
            OnUsePart();
        }
        return;
    }
    if (m_listKind != 0)
        return;
    // This menu is tracked without the return flag, so the choice arrives as a command message and
    // OnCommand applies it.
    host::Menu views;
    for (int position = 0; position <= kLastViewCommand - kFirstViewCommand; ++position) {
        if (IsSeparator(position))
            (void)views.AddItem(0, L"", host::kMenuSeparator);
        else
            (void)views.AddItem(kFirstViewCommand + position, kViewMenuNames[position],
                                position == m_viewIndex ? host::kMenuChecked : 0u);
    }
    (void)host::TrackPopup(views, at, Handle(), host::kTrackRightButton);
}

void CPreView::OnItemChanged(const host::ListViewNotify& change)
{
    // Lost selections and notices without a change are ignored, so the grid keeps the last
    // selected part.
    if (change.newState == change.oldState || (change.newState & host::kListStateSelected) == 0 ||
        change.item < 0)
        return;
    // The item data, not the row, indexes the path lists. A negative value turns into a huge one
    // and fails the bounds checks below.
    const auto item = static_cast<std::size_t>(m_list.ItemData(change.item));
    const int number = HostNumber();
    std::wstring table;
    if (m_listKind == 1 || m_listKind == 2) {
        if (item < m_partPaths.size() && (number == 1 || number == 3))
            table = SplitPartName(m_partPaths[item]).tablePath;
        // On row 1 the part's own table only names the one to show: its first field plus ".csv" in
        // the index folder. An empty table leaves nothing to show.
        if (number == 1 && !table.empty()) {
            const host::StringList fields = TableFields(table);
            table = fields.empty() ? std::wstring()
                                   : tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"経路部品索引"),
                                                     fields[0] + L".csv");
        }
    } else {
        // Leaves the grid as it was, unlike the branch above, which goes on with an empty table.
        if (item >= m_attrFiles.size())
            return;
        table = m_attrFiles[item];
        const host::StringList fields = TableFields(table);
        const std::wstring name = AttributeValue(fields, m_doubleLine ? L"SDNM" : L"SSNM");
        if (!fields.empty() && IsParametricPart(table, fields, name))
            table = ParameterSetOf(table);
    }
    const CKFrameWnd* frame = Frame();
    ShowPartAttributesInGrid(frame != nullptr ? frame->GetAttGridView(0) : nullptr, table, 0);
    m_shownAttrFile = table;
    // DrawContent paints m_caption, so the pane is invalidated to bring the new label into the
    // header.
    if (host::FindCaseless(m_managerOptions, L",PCT=ON") >= 0) {
        m_caption = L"   " + GetItemLabel(change.item);
        Handle().Invalidate();
    }
}

host::LResult CPreView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            // The base class goes first, and its failure is passed on without calling OnCreate.
            const host::LResult made = host::View::OnMessage(m);
            return made == -1 ? -1 : OnCreate();
        }
        case host::msg::kSize: {
            const host::LResult result = host::View::OnMessage(m);
            OnSize();
            return result;
        }
        case kShowFolderMessage:
            OnShowFolder(host::PointerFromParam<const wchar_t>(m.lParam));
            return 0;
        case kFindPartMessage:
            // A null path is answered but ignored; any nonzero wParam asks for the part to be used
            // as well.
            if (const auto* path = host::PointerFromParam<const wchar_t>(m.lParam))
                OnFindPart(path, m.wParam != 0);
            return 0;
        case kUsePartMessage:
            OnUsePart();
            return 0;
        case host::msg::kCommand:
            OnCommand(static_cast<int>(host::LowWord(m.wParam)));
            return host::View::OnMessage(m);
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            // Notices from other controls, or from a pane outside the design manager, get only the
            // base class's handling.
            if (header == nullptr || header->from != m_list.Handle() || !IsTabbedHost())
                return host::View::OnMessage(m);
            // The design manager uses a part at its first click, unless double clicks use it.
            if (header->code == host::notify::kClick &&
                host::FindCaseless(m_managerOptions, L",DCLK=ON") < 0)
                OnUsePart();
            else if (header->code == host::notify::kListItemChanged)
                OnItemChanged(*host::PointerFromParam<const host::ListViewNotify>(m.lParam));
            return host::View::OnMessage(m);
        }
        case host::msg::kContextMenu:
            OnContextMenu(host::PointFromLParam(m.lParam));
            return 0;
        default:
            return host::View::OnMessage(m);
    }
}
