/*
 * Shows the parts as a picture list and turns selections, double clicks and view choices into bar
 * updates and commands. OnMessage is the entry: creation builds the list, while a refresh message
 * or a view choice leads to RefreshParts, which rebuilds m_items and then the rows. A row carries
 * its index into m_items as item data, and both selection and placement go back through that
 * index, so rows and m_items must be rebuilt together. Part files and unit rates come from the
 * shared pane lists, which must stay parallel to each other.
 */
#include "AddIn/KXGenTaniDlg/ui/preview_view.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/placement/part_handover.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/pane_lists.h"

#include "hostutil/commands_core.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/part_tooltips.h"

#include "host/editor/document_manager.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/dib.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace gentani {

namespace {

// Menu 2051, submenu 視方向, by position; 0 for a separator.
constexpr int kViewCommands[] = {32779, 32780, 0, 32782, 32783, 0, 32785, 32786, 0, 32788};

// Captions are fetched by position, so kViewCommands must keep its zeros where ViewNameAtPosition
// has separators. The first command starts checked to match m_checkedPosition, which starts at 0.
void MakeViewMenu(host::Menu& menu)
{
    for (std::size_t position = 0; position < std::size(kViewCommands); ++position) {
        const int command = kViewCommands[position];
        if (command == 0)
            (void)menu.AddItem(0, L"", host::kMenuSeparator);
        else
            (void)menu.AddItem(command, ViewNameAtPosition(static_cast<int>(position)));
    }
    (void)menu.Check(kFirstViewCommand);
}

// A setting that cannot be read gives an empty folder, which RefreshParts takes as having no parts
// to list.
std::wstring StandardPartsFolder()
{
    return hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection),
                                 LoadText(res::kPartsFolderKey))
        .value_or(std::wstring());
}

void SendPlainly(const std::wstring& command)
{
    (void)hostutil::SendCommandLine(command, true, false, true);
}

}  // namespace

CPreView::CPreView()
{
    // The menu is ready before the window exists; the list has to wait for kCreate because it
    // needs this view as its parent.
    MakeViewMenu(m_viewMenu);
}

CPreView::~CPreView() = default;

bool CPreView::CreateList()
{
    // Loaded once and kept, since DrawContent uses it at every paint.
    m_caption = LoadText(res::kPreviewCaption);
    const host::RectPx client = Handle().ClientRect();
    // The list starts below the 19-pixel header and leaves 2 pixels free at the right. The kSize
    // case repeats these margins, so the two must change together.
    if (!m_list.Create({.className = std::wstring(host::kListViewClass),
                        .style = host::style::kChild | host::style::kVisible |
                                 host::style::kClipChildren | host::style::kTabStop |
                                 host::style::kListViewIcon | host::style::kListViewShowSelAlways |
                                 host::style::kListViewSingleSel,
                        .rect = {0, kHeaderPx, client.right - 2, client.bottom},
                        .parent = Handle(),
                        .id = kPreviewListId}))
        return false;
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines);
    (void)m_list.InsertColumn(0, LoadText(res::kPartNameColumn));
    // The spacing is the same 88-pixel cell (64 + 24) by which ArrangeIcons places the rows.
    m_list.SetIconSpacing(kIconCellPx, kIconCellPx);
    return true;
}

void CPreView::RefreshParts()
{
    // Cleared first, so that without a parts folder the list ends up empty instead of keeping the
    // former parts.
    m_items = PreviewItems();
    const std::wstring folder = StandardPartsFolder();
    if (!folder.empty()) {
        // The checked position becomes a name and then a suffix: position 0 is 平面 and gives "-01".
        const std::wstring suffix =
            ViewSuffix(ViewNameAtPosition(m_checkedPosition)).value_or(std::wstring());
        m_items = BuildPreviewItems(folder, SharedPaneLists().partFiles, suffix);
    }
    FillList();
}

void CPreView::FillList()
{
    (void)m_list.DeleteAllItems();
    // The former image list stays in m_images here; it is replaced when there are items to show.
    if (m_items.symbolPaths.empty())
        return;
    auto images = std::make_unique<host::ImageList>();
    (void)images->Create(kPicturePx, kPicturePx, host::image_list::kColor);
    const host::RectPx rect{0, 0, kPicturePx, kPicturePx};
    // List rows and items can differ: if item 0 has no drawing, list row 0 carries item 1. That is
    // why row.item is stored as the item data.
    for (const PreviewRow& row : PreviewRows(m_items)) {
        host::DeviceBitmap picture;
        KxComn_CreateImageBitMap(picture, m_items.symbolPaths[row.item].c_str(), Handle(), rect,
                                 0);
        // The common renderer draws the symbol in black: black cannot be the transparent colour.
        const int image = images->Add(picture.image);
        (void)m_list.InsertItem(m_list.Count(), row.text, image,
                                static_cast<host::LParam>(row.item));
    }
    (void)m_list.SetImageList(host::kListImageNormal, images.get());
    // The control was given a raw pointer, so m_images has to own the pictures while the list
    // shows them. Moving after SetImageList means the old images are destroyed once the control
    // has its new ones.
    m_images = std::move(images);
    ArrangeIcons();
}

// Auto-arrange: the pictures in rows of cells across the list's width.
void CPreView::ArrangeIcons()
{
    const int width = m_list.Handle().ClientRect().Width();
    // With a width of 300, three 88-pixel cells fit, so row 4 goes to (88, 88). The minimum of 1
    // avoids a division by zero when the list is narrower than one cell.
    const int perRow = std::max(1, width / kIconCellPx);
    for (int row = 0; row < m_list.Count(); ++row)
        (void)m_list.SetItemPosition(
            row, {(row % perRow) * kIconCellPx, (row / perRow) * kIconCellPx});
}

bool CPreView::ChooseViewDirection(int command)
{
    // A false result lets OnMessage pass the command on, so nothing may be changed before this
    // test.
    const auto position = ViewPositionOfCommand(command);
    if (!position)
        return false;
    // All items are unchecked first, so that a single check mark remains.
    for (const int each : kViewCommands)
        if (each != 0)
            (void)m_viewMenu.Check(each, false);
    (void)m_viewMenu.Check(command);
    // Must be stored before RefreshParts, which derives the drawing suffix from it.
    m_checkedPosition = *position;
    RefreshParts();
    return true;
}

void CPreView::OnItemChanged(const host::ListViewNotify& notify)
{
    // Goes on just for a row that is now selected, so the notice that the former row lost its
    // selection does not touch the bar.
    if ((notify.changed & host::kListItemState) == 0 ||
        (notify.newState & host::kListStateSelected) == 0 || notify.item < 0)
        return;
    // The rate of the row's own part: rows and parts part ways once a part has no drawing.
    const auto item = static_cast<std::size_t>(m_list.ItemData(notify.item));
    const auto rate = UnitRateOfItem(m_items, SharedPaneLists().unitRates, item);
    if (!rate)
        return;
    // The bar window may be absent; the rate is stored in GentaniBar() either way.
    if (CGentaniBarWnd* bar = CurrentBar())
        (void)bar->Control(bar_id::kUnitRate).SetText(*rate);
    GentaniBar().m_unitRateText = *rate;
}

void CPreView::PlaceSelectedPart()
{
    std::vector<int> selected;
    // The list is single-select, so the first entry is the whole selection. With no row selected,
    // the double click does nothing.
    if (m_list.GetSelected(selected) == 0)
        return;
    const auto item = static_cast<std::size_t>(m_list.ItemData(selected.front()));
    // ActionForItem also answers Nothing for an index outside the lists, which keeps the indexing
    // of m_items below in range.
    switch (ActionForItem(m_items, item)) {
        case PlacePartAction::Nothing:
            return;
        case PlacePartAction::VariablePart:
            // This path hands over no symbol or table; it just starts the command and hides the
            // window.
            SendPlainly(L"KX_KIKI_VARIABLE");
            (void)Handle().TopLevel().Show(host::ShowCommand::Hide);
            return;
        case PlacePartAction::HandOver:
            break;
    }
    const std::wstring& symbol = m_items.symbolPaths[item];
    const std::wstring& table = m_items.tablePaths[item];
    std::wstring tooltip;
    KxComn_GetToolTip(symbol.c_str(), tooltip, 0, false, &table);
    host::Document* doc = host::DocumentManager::Get().Current();
    // The hand-over must succeed before the placement command is sent. Without a document or on
    // failure, the window stays visible and no command starts.
    if (doc == nullptr || !HandOverPart(*doc, symbol, table, tooltip))
        return;
    SendPlainly(m_placeCommand);
    (void)Handle().TopLevel().Show(host::ShowCommand::Hide);
}

void CPreView::DrawContent(host::Canvas& canvas)
{
    // Paints just the header strip; the rows below it belong to the list control.
    const host::RectPx client = Handle().ClientRect();
    host::RectPx header{client.left, client.top, client.right, client.top + kHeaderPx};
    canvas.FillSolid(header, host::SystemColor(host::sys_color::kButtonFace));
    host::RectPx frame = header;
    (void)canvas.DrawEdgeFrame(frame, host::edge::kRaisedInner, host::edge::kRect);
    (void)canvas.SetBackTransparent(true);
    host::RectPx text = header;
    text.left += 2;
    (void)canvas.DrawTextIn(text, m_caption,
                            host::text_flag::kSingleLine | host::text_flag::kVCenter);
}

host::LResult CPreView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            // The base class handles creation first. A -1 from it, or a list that cannot be made,
            // makes the creation of the window fail.
            const host::LResult made = host::View::OnMessage(m);
            return made == -1 || !CreateList() ? -1 : made;
        }
        case host::msg::kSize: {
            const host::RectPx client = Handle().ClientRect();
            if (m_list.Handle().Exists())
                (void)m_list.Handle().Place(
                    {client.left, client.top + kHeaderPx, client.right - 2, client.bottom});
            // A new width changes how many cells fit in a row, so the icons are placed again after
            // the list has been resized.
            ArrangeIcons();
            break;
        }
        case host::msg::kContextMenu: {
            // With kTrackReturnCommand the choice comes back as the result, not as a command
            // message; 0 means the menu was closed without a choice.
            const int chosen = host::TrackPopup(m_viewMenu, host::PointFromLParam(m.lParam),
                                                Handle(),
                                                host::kTrackRightButton | host::kTrackReturnCommand);
            if (chosen != 0)
                (void)ChooseViewDirection(chosen);
            return 0;
        }
        case host::msg::kCommand:
            if (ChooseViewDirection(static_cast<int>(host::LowWord(m.wParam))))
                return 0;
            break;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            // Id and code are checked before lParam is read as the larger ListViewNotify, because
            // other notifications carry other structures.
            if (header != nullptr && header->id == kPreviewListId &&
                header->code == host::notify::kListItemChanged) {
                OnItemChanged(*host::PointerFromParam<const host::ListViewNotify>(m.lParam));
                return 0;
            }
            break;
        }
        case kRefreshPartsMessage:
            // A zero lParam is consumed without a rebuild.
            if (m.lParam != 0)
                RefreshParts();
            return 0;
        case kxcomn::kListDoubleClickMessage:
            // The part is taken from the list's selection, not from the message's parameters.
            PlaceSelectedPart();
            return 0;
        default:
            break;
    }
    return host::View::OnMessage(m);
}

}  // namespace gentani
