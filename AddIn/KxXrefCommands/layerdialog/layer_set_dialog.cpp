/*
 * Runs the modeless layer-set dialog over a single LayerSetModel, from which both lists are
 * filled. OnMessage sorts what arrives into list notifications and button clicks; OnButton passes
 * the clicks to operations that take the model, and RefreshLists rebuilds the rows where the rows
 * must follow. The set selection decides which groups are ticked, and a tick made by the user
 * travels back through OnGroupListChange into the model. m_rowData runs parallel to the group rows
 * and feeds the swatch colours, so it has to change together with them. g_dialog owns the dialog
 * object, which can outlive its window.
 */
#include "AddIn/KxXrefCommands/layerdialog/layer_set_dialog.h"

#include "AddIn/KxXrefCommands/layerdialog/button_pictures.h"
#include "AddIn/KxXrefCommands/layerdialog/drawing_operations.h"
#include "AddIn/KxXrefCommands/layerdialog/file_operations.h"
#include "AddIn/KxXrefCommands/layerdialog/group_operations.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_opening.h"
#include "AddIn/KxXrefCommands/layerdialog/row_order.h"
#include "AddIn/KxXrefCommands/layerdialog/set_operations.h"
#include "AddIn/KxXrefCommands/layersets/sort_by_name.h"
#include "AddIn/shared/dialog_item_at.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/custom_draw.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/header_bar.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

using kxaddin::DialogItemAt;

namespace ids = kxxref::layer_dialog_ids;

namespace {

constexpr unsigned kChecked = 2;  // the state image of a ticked box
constexpr host::Rgb kWhite{255, 255, 255};

// May still hold an object whose window has closed, so ask LayerSetDialog rather than testing this
// pointer.
std::unique_ptr<CXrefGroupLayer> g_dialog;  // main thread only

// Builds the dialog in memory, in dialog units. The layout keeps a margin of 7 on both sides of
// the width of 296: the path box ends at 7 + 282 = 289, and so does the group list at 95 + 194.
// The order of the items is also the tab order, so moving an entry changes how the keyboard walks
// the dialog.
host::DialogTemplate LayerSetTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"画層表示管理",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 296, 235}};
    // Show-selection-always keeps the selected rows visible after the focus moves to a button,
    // which matters because the buttons act on those rows.
    const unsigned list = kBorder | kTabStop | kListViewReport | kListViewShowSelAlways;
    const unsigned push = kButtonPush | kTabStop;
    // The group buttons are a little wider than the dialog's first layout so that their texts
    // show whole in the host's font.
    t.items = {
        DialogItemAt(ids::kPath, L"Edit", L"", 7, 7, 282, 13,
                     kBorder | kEditReadOnly | kEditAutoHScroll),
        DialogItemAt(ids::kSets, L"ListView", L"", 7, 26, 80, 123, list),
        DialogItemAt(ids::kGroups, L"ListView", L"", 95, 26, 194, 148, list),
        DialogItemAt(ids::kSetUp, L"Button", L"↑", 23, 152, 19, 14, push),
        DialogItemAt(ids::kSetDown, L"Button", L"↓", 50, 152, 19, 14, push),
        DialogItemAt(ids::kSetNewOrRename, L"Button", kxxref::kNewSetCaption, 7, 177, 37, 14, push),
        DialogItemAt(ids::kSetDelete, L"Button", L"削除", 49, 177, 37, 14, push),
        DialogItemAt(ids::kGroupUp, L"Button", L"↑", 140, 178, 19, 14, push),
        DialogItemAt(ids::kGroupDown, L"Button", L"↓", 165, 178, 19, 14, push),
        DialogItemAt(ids::kGroupNew, L"Button", L"グループ新規", 189, 178, 49, 14, push),
        DialogItemAt(ids::kGroupEdit, L"Button", L"グループ編集", 241, 178, 48, 14, push),
        DialogItemAt(ids::kGroupCopy, L"Button", L"グループコピー", 130, 194, 56, 14, push),
        DialogItemAt(ids::kGroupDelete, L"Button", L"グループ削除", 189, 194, 49, 14, push),
        DialogItemAt(ids::kGroupRename, L"Button", L"名称変更", 241, 194, 48, 14, push),
        DialogItemAt(ids::kOpenFile, L"Button", L"", 7, 213, 19, 14, push | kButtonIcon),
        DialogItemAt(ids::kSaveFile, L"Button", L"", 31, 213, 19, 14, push | kButtonIcon),
        DialogItemAt(ids::kExtract, L"Button", L"", 55, 213, 19, 14, push | kButtonIcon),
        DialogItemAt(host::kIdOk, L"Button", L"実行", 239, 214, 50, 14,
                     kButtonDefaultPush | kTabStop),
        DialogItemAt(ids::kPlotStyleHidden, L"Button", L"印刷スタイル", 130, 214, 48, 14, push),
        DialogItemAt(ids::kSaveHidden, L"Button", L"保存", 185, 214, 50, 14, push),
    };
    return t;
}

// The rows of the list that are selected.

void Reselect(host::ListView& list, const std::vector<int>& rows)
{
    // Adds to the selection without clearing other rows. A list has one focused item, so of
    // several rows the last one ends up with the focus.
    for (int row : rows)
        (void)list.SetItemState(row, host::kListStateSelected | host::kListStateFocused,
                                host::kListStateSelected | host::kListStateFocused);
}

}  // namespace

CXrefGroupLayer::CXrefGroupLayer(host::Window* parent) : host::Dialog(LayerSetTemplate(), parent) {}

CXrefGroupLayer::~CXrefGroupLayer()
{
    // The dialog owns the icons it made in PutPictures; setting an image on a button does not pass
    // ownership to the button.
    for (host::IconHandle picture : m_pictures)
        (void)host::DestroyIcon(picture);
}

std::wstring CXrefGroupLayer::GroupRowData(int row) const
{
    // The bounds check matters while the list is being rebuilt: m_rowData is emptied and refilled
    // row by row, and a paint may ask for a row that has no text yet.
    return row >= 0 && row < static_cast<int>(m_rowData.size())
               ? m_rowData[static_cast<std::size_t>(row)]
               : std::wstring();
}

void CXrefGroupLayer::RefreshLists()
{
    // Both selections are read before the rows go, because deleting the rows loses them. They are
    // kept as positions, not names, so after a sort the same position may show another record.
    const std::vector<int> sets = kxxref::SelectedRows(m_sets);
    const std::vector<int> groups = kxxref::SelectedRows(m_groups);
    (void)m_sets.DeleteAllItems();
    (void)m_groups.DeleteAllItems();
    // Dropped together with the rows it describes; FillGroupList fills it again.
    m_rowData.clear();
    // Drawing is switched off while the lists fill. Switching it on again does not repaint what
    // was missed, hence the Invalidate afterwards.
    host::Send(Handle(), host::msg::kSetRedraw, 0);
    kxxref::FillSetList(m_sets, m_model);
    // The set selection has to be back before the group list is filled, since the ticks are worked
    // out from it.
    Reselect(m_sets, sets);
    const host::StringList selected = kxxref::SelectedTexts(m_sets);
    // With several sets selected, the ticks show the topmost one: with rows 0 and 2 selected, the
    // groups of row 0's set are ticked. ApplyGroupTick changes the model only when exactly one set
    // is selected.
    kxxref::FillGroupList(m_groups, m_model, selected.empty() ? L"" : selected.front(), m_rowData);
    host::Send(Handle(), host::msg::kSetRedraw, 1);
    Handle().Invalidate();
    Reselect(m_groups, groups);
}

bool CXrefGroupLayer::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_sets.Bind(Item(ids::kSets));
    (void)m_groups.Bind(Item(ids::kGroups));
    (void)Item(ids::kPath).SetText(kxxref::LoadLayerSetFileAtOpening(m_model));
    // Set again for each new window, so the first header click on either list sorts with the flag
    // 1.
    m_setsDescending = m_groupsDescending = true;
    using namespace host::style;
    (void)m_sets.SetExtendedStyle(kListViewExGridLines | kListViewExFullRowSelect);
    (void)m_groups.SetExtendedStyle(kListViewExGridLines | kListViewExCheckBoxes |
                                    kListViewExFullRowSelect);
    (void)m_sets.InsertColumn(0, L"画層セット", 116);
    (void)m_groups.InsertColumn(kxxref::kGroupNameColumn, L"グループ", 100);
    (void)m_groups.InsertColumn(kxxref::kGroupSwatchColumn, L"", 26);
    (void)m_groups.InsertColumn(kxxref::kGroupColorColumn, L"色", 64);
    (void)m_groups.InsertColumn(kxxref::kGroupPlotStyleColumn, L"印刷スタイル", 96);
    // These two are never shown: the first's command does nothing, none reaches the second.
    (void)Item(ids::kPlotStyleHidden).Show(host::ShowCommand::Hide);
    (void)Item(ids::kSaveHidden).Show(host::ShowCommand::Hide);
    // Fills the lists with no set selected, so no group is ticked yet. The first set, if there is
    // one, is selected below and OnSetListClick then rebuilds the lists with its ticks.
    RefreshLists();
    PutPictures();
    if (m_sets.Count() > 0) {
        (void)m_sets.SetItemState(0, host::kListStateSelected | host::kListStateFocused,
                                  host::kListStateSelected | host::kListStateFocused);
        (void)m_sets.Handle().TakeFocus();
        OnSetListClick();
    }
    AddTips();
    return false;  // the focus is placed
}

void CXrefGroupLayer::OnAccept()
{
    // 実行 (and Enter) applies the selected sets to the drawing; the dialog stays.
    (void)kxxref::ApplySelectedLayerSets(this, m_sets, m_model);
}

void CXrefGroupLayer::OnDismiss()
{
    // Once the window is gone, LayerSetDialog answers null although g_dialog still holds the
    // object, and the next command replaces that object with one that loads its model from the
    // file again.
    End(host::kIdCancel);
}

bool CXrefGroupLayer::PreTranslate(host::Message& m)
{
    // The tool tip control sees the mouse only through these relayed messages; without them the
    // tips added in AddTips would not pop up. The message still goes on to the base afterwards.
    if (m.id == host::msg::kMouseMove || m.id == host::msg::kLeftButtonDown ||
        m.id == host::msg::kLeftButtonUp)
        m_tips.RelayEvent(m);
    return host::Dialog::PreTranslate(m);
}

// Runs on a click rather than on every item change, because RefreshLists itself deletes and
// reselects rows; rebuilding on the changes that causes would call it again from within itself.
void CXrefGroupLayer::OnSetListClick()
{
    if (kxxref::SelectedTexts(m_sets).empty()) {
        (void)Item(ids::kSetNewOrRename).SetText(kxxref::kNewSetCaption);
        // Each box cleared here may come back as an item change, but with no set selected
        // FindGroupOfRow answers -1, so the groups keep their set lists.
        for (int row = 0; row < m_groups.Count(); ++row)
            (void)m_groups.SetCheck(row, false);
        return;
    }
    (void)Item(ids::kSetNewOrRename).SetText(kxxref::kRenameSetCaption);
    RefreshLists();
}

// Only touches the caption and never the rows, so it may run in the middle of a rebuild.
void CXrefGroupLayer::FollowSetSelection()
{
    // The button's caption says what it will do, so it follows every change of the selection.
    (void)Item(ids::kSetNewOrRename)
        .SetText(m_sets.SelectedCount() > 0 ? kxxref::kRenameSetCaption : kxxref::kNewSetCaption);
}

// Paints the swatch column in the group's own colour. The control asks in stages: the answers to
// the first two request a call per cell, and the cell stage sets the background.
host::LResult CXrefGroupLayer::OnGroupListDraw(host::LParam record) const
{
    auto* draw = host::PointerFromParam<host::NotifyCustomDraw>(record);
    switch (draw->drawStage) {
        case host::custom_draw::kPrePaint:
        case host::custom_draw::kItemPrePaint:
            // In the common controls, the flags asking for item and for subitem notifications have
            // the same value, so one answer serves both stages.
            return host::custom_draw::kNotifySubItemDraw;
        case host::custom_draw::kSubItemPrePaint:
            // White is set explicitly for the other columns, because a colour set for one cell
            // otherwise carries over to the cells drawn after it in the row.
            draw->backRgb = draw->subItem == kxxref::kGroupSwatchColumn
                                ? kxxref::RowDataColor(GroupRowData(draw->item))
                                : kWhite;
            // Tells the control that the draw settings were changed, so that it uses the new
            // background.
            return host::custom_draw::kNewFont;
        default:
            return host::custom_draw::kDoDefault;
    }
}

// Picks the ticks out of all item changes. The tick box is kept as a state image, 1 for empty and
// 2 for ticked, so ticking a row moves the masked state from image 1 to image 2.
void CXrefGroupLayer::OnGroupListChange(host::LParam record)
{
    const auto* change = host::PointerFromParam<const host::ListViewNotify>(record);
    const unsigned now = change->newState & host::kListStateImageMask;
    // Selection and focus changes leave the image as it was and end here, as do changes that
    // report no image at all.
    if (now == (change->oldState & host::kListStateImageMask) || now == 0)
        return;
    (void)kxxref::ApplyGroupTick(m_sets, m_groups, change->item,
                                 now == host::ListStateImage(kChecked), m_model);
}

// Sorts the model itself, not just the rows, so the new order is also what later operations on the
// model see. The flag flips after the sort, so successive header clicks alternate the direction.
void CXrefGroupLayer::SortSets()
{
    kxxref::SortByName(m_model.sets, m_setsDescending ? 1 : 0);
    m_setsDescending = !m_setsDescending;
    RefreshLists();
}

void CXrefGroupLayer::SortGroups()
{
    kxxref::SortByName(m_model.groups, m_groupsDescending ? 1 : 0);
    m_groupsDescending = !m_groupsDescending;
    RefreshLists();
}

void CXrefGroupLayer::PutPictures()
{
    const std::pair<int, kxxref::ButtonPicture> pictures[] = {
        {ids::kOpenFile, kxxref::ButtonPicture::OpenFolder},
        {ids::kSaveFile, kxxref::ButtonPicture::Diskette},
        {ids::kExtract, kxxref::ButtonPicture::TwoFrames},
    };
    for (const auto& [id, picture] : pictures) {
        // Kept in m_pictures because the button goes on using the handle; it must stay valid until
        // the destructor destroys it.
        m_pictures.push_back(kxxref::MakeButtonPicture(picture));
        (void)host::Send(Item(id), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_pictures.back()));
    }
}

void CXrefGroupLayer::AddTips()
{
    // Tips are a convenience: when the control cannot be made, the dialog opens without them.
    if (!m_tips.Create(Handle()))
        return;
    const std::pair<int, const wchar_t*> tips[] = {{ids::kOpenFile, L"ファイルを開く"},
                                                   {ids::kSaveFile, L"保存"},
                                                   {ids::kExtract, L"画層抽出"}};
    for (const auto& [id, text] : tips) {
        // With the is-window flag the tool's id is the button's handle, not its control number,
        // and the tip covers the whole button.
        const host::WindowHandle button = Item(id);
        (void)m_tips.AddTool({.flags = host::kToolIdIsWindow,
                              .window = Handle(),
                              .id = button.Value(),
                              .text = text});
    }
}

host::LResult CXrefGroupLayer::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus:
            // A non-zero answer lets the modeless dialog keep the keyboard focus instead of giving
            // it back to the host's main window.
            return 1;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header == nullptr)
                break;
            // The sender decides first, as both lists send the same notification codes.
            // Notifications from any other control go on to the base.
            if (header->from == m_sets.Handle()) {
                if (header->code == host::notify::kClick)
                    OnSetListClick();
                else if (header->code == host::notify::kListColumnClick)
                    SortSets();
                else if (header->code == host::notify::kListItemChanged)
                    FollowSetSelection();
                return 0;
            }
            if (header->from == m_groups.Handle()) {
                // Returned as it is, because the control reads the drawing stage's answer from
                // this result; the 0 below would end the cell-by-cell painting.
                if (header->code == host::notify::kCustomDraw)
                    return OnGroupListDraw(m.lParam);
                if (header->code == host::notify::kListColumnClick)
                    SortGroups();
                else if (header->code == host::notify::kDoubleClick)
                    OnGroupListDoubleClick(
                        host::PointerFromParam<const host::ListViewNotify>(m.lParam)->subItem);
                else if (header->code == host::notify::kListItemChanged)
                    OnGroupListChange(m.lParam);
                return 0;
            }
            break;
        }
        case host::msg::kCommand:
            // The high word carries the notification code, the low word the control's id. OK and
            // Cancel have no case in OnButton, so they reach the base dialog.
            if (host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked) &&
                OnButton(static_cast<int>(host::LowWord(m.wParam))))
                return 0;
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

// True means the id was dealt with, even when the operation changed nothing; the lists are mostly
// rebuilt only if the operation reports success.
bool CXrefGroupLayer::OnButton(int id)
{
    switch (id) {
        case ids::kSetNewOrRename:
            // The button's current text goes along as an argument, so the captions written by
            // OnSetListClick and FollowSetSelection must stay the two shared constants.
            if (kxxref::NewOrRenameLayerSet(this, m_sets, Item(ids::kSetNewOrRename).Text(),
                                            m_model))
                RefreshLists();
            return true;
        case ids::kSetDelete:
            if (kxxref::DeleteSelectedLayerSets(m_sets, m_model))
                RefreshLists();
            return true;
        case ids::kSetUp:
        case ids::kSetDown: {
            const int moved =
                kxxref::MoveSelectedLayerSet(m_sets, id == ids::kSetUp ? -1 : 1, m_model);
            // A negative row means nothing moved, so the rows and the selection are left alone.
            if (moved < 0)
                return true;
            // The rebuild restores the selection by position, so the moved row is selected
            // explicitly afterwards.
            RefreshLists();
            (void)m_sets.SetItemState(moved, host::kListStateSelected | host::kListStateFocused,
                                      host::kListStateSelected | host::kListStateFocused);
            return true;
        }
        case ids::kGroupNew:
            (void)kxxref::AddGroup(this, m_sets, m_groups, m_model, m_rowData);
            return true;
        case ids::kGroupEdit:
            if (kxxref::EditSelectedGroup(this, m_groups, m_rowData, false, m_model))
                RefreshLists();
            return true;
        case ids::kGroupCopy:
            if (kxxref::CopySelectedGroup(this, m_groups, m_model))
                RefreshLists();
            return true;
        case ids::kGroupDelete:
            if (kxxref::DeleteSelectedGroups(m_groups, m_model))
                RefreshLists();
            return true;
        case ids::kGroupRename:
            (void)kxxref::RenameSelectedGroup(this, m_groups, m_model);
            return true;
        case ids::kGroupUp:
        case ids::kGroupDown: {
            const int moved =
                kxxref::MoveSelectedGroup(m_groups, id == ids::kGroupUp ? -1 : 1, m_model);
            if (moved < 0)
                return true;
            RefreshLists();
            (void)m_groups.SetItemState(moved, host::kListStateSelected | host::kListStateFocused,
                                        host::kListStateSelected | host::kListStateFocused);
            return true;
        }
        case ids::kOpenFile:
            if (const auto path = kxxref::OpenLayerSetFileFromDialog(m_model)) {
                // Runs only when a path came back; otherwise rows and path box keep what they
                // show. The rows are rebuilt first because the set count then decides whether the
                // group edit button is enabled.
                RefreshLists();
                (void)Item(ids::kGroupEdit).Enable(m_sets.Count() > 0);
                (void)Item(ids::kPath).SetText(*path);
            }
            return true;
        case ids::kSaveFile:
            if (const auto path = kxxref::SaveLayerSetFileFromDialog(this, m_model))
                (void)Item(ids::kPath).SetText(*path);
            return true;
        case ids::kExtract:
            (void)kxxref::ExtractSelectedLayerSets(this, m_sets, m_model);
            return true;
        case ids::kPlotStyleHidden:
            return true;  // never shown; its command does nothing
        default:
            return false;
    }
}

void CXrefGroupLayer::OnGroupListDoubleClick(int column)
{
    // The row is the last selected one, whatever row the cursor is on.
    if (m_groups.SelectedCount() == 0)
        return;
    // Stays true for a column without a case, so a double-click there simply rebuilds the lists.
    bool refresh = true;
    switch (column) {
        case kxxref::kGroupNameColumn:
            refresh = kxxref::EditSelectedGroup(this, m_groups, m_rowData, true, m_model);
            break;
        case kxxref::kGroupSwatchColumn:
        case kxxref::kGroupColorColumn:
            refresh = kxxref::ChooseGroupColour(this, m_groups, m_model);
            break;
        case kxxref::kGroupPlotStyleColumn:
            refresh = kxxref::ChooseGroupPlotStyle(this, m_groups, m_model);
            break;
        default:
            break;
    }
    if (refresh)
        RefreshLists();
}

namespace kxxref {

CXrefGroupLayer* LayerSetDialog()
{
    // Both tests are needed: the pointer is null before the first use, and the window may be gone
    // while the object remains.
    return g_dialog && g_dialog->Handle().Exists() ? g_dialog.get() : nullptr;
}

void XrefGroupLayer_Command()
{
    if (LayerSetDialog() == nullptr) {
        // Makes this module the source of resources while the dialog is built; the previous
        // setting returns at the end of the block.
        const host::ScopedResourceModule ours(host::ThisModule());
        auto dialog = std::make_unique<CXrefGroupLayer>(&host::MainFrame());
        // Lets go of an old object whose window has closed. The new dialog moves into g_dialog
        // only once its window exists, so after a failed creation g_dialog stays empty and the
        // next command can try again.
        g_dialog.reset();
        if (!dialog->CreateModeless(&host::MainFrame()))
            return;
        g_dialog = std::move(dialog);
    }
    (void)g_dialog->Handle().Show(host::ShowCommand::Show);
    (void)g_dialog->Handle().TakeFocus();
    KxComn_SetCurrentWindow(g_dialog->Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
}

void CloseLayerSetDialog()
{
    // Destroys the dialog at a chosen moment instead of leaving it to static destruction as the
    // module goes away. Harmless when there is no dialog.
    g_dialog.reset();
}

}  // namespace kxxref
