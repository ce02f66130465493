/*
 * Shows the cables' ends in one or two lists and turns a button press into a KX_DrawMark command.
 * OpenMarkDialog builds the window and parks it in a single slot; OnInit then has columns, layout
 * and rows set up in that order. A mark button stores its side and the selected item in the
 * session before sending the command, which reads them back through CurrentMarkDialog or the
 * session. Cancel ends the window but leaves the object in the slot, and CloseMarkDialog destroys
 * it.
 */
#include "AddIn/KXSetCableInfo/marks/mark_dialog.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"
#include "AddIn/KXSetCableInfo/ui/main_dialog.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace cableinfo {

namespace {

using namespace host::style;
namespace markIds = mark_dialog;

// Laid out for two lists side by side; NarrowForOneList reshapes the finished window for the
// combined form.
host::DialogTemplate MarkDialogTemplate()
{
    host::DialogTemplate t{.id = markIds::kResource,
                           .caption = L"記号設定画面",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 330, 200}};
    const unsigned listStyle =
        kListViewReport | kListViewShowSelAlways | kListViewSingleSel | kBorder | kTabStop;
    t.items.push_back(
        {markIds::kFromList, L"ListView", L"", {7, 7, 161, 160}, listStyle, kExClientEdge});
    t.items.push_back(
        {markIds::kToList, L"ListView", L"", {169, 7, 323, 160}, listStyle, kExClientEdge});
    t.items.push_back(
        {markIds::kFromButton, L"Button", L"from記号設定", {7, 165, 87, 179}, kTabStop});
    t.items.push_back(
        {markIds::kToButton, L"Button", L"to記号設定", {169, 165, 249, 179}, kTabStop});
    t.items.push_back({markIds::kCancel, L"Button", L"キャンセル", {243, 183, 323, 197}, kTabStop});
    return t;
}

// The module's one mark dialog: owned here, reachable while open. Main thread only.
std::unique_ptr<DrawMarkDlg>& MarkDialogSlot()
{
    // Made on first use and handed out by reference, so that callers can move a dialog in or out.
    static std::unique_ptr<DrawMarkDlg> slot;
    return slot;
}

}  // namespace

// Each item as a row: mark, sub-number, name.
static void AddItems(host::ListView& list, const std::vector<MarkItem>& items)
{
    for (const MarkItem& item : items) {
        // Inserting at the current count appends, which keeps the order BuildMarkLists gave.
        // ChosenItem reads the columns back in this same order, so the two must change together.
        const int row = list.InsertItem(list.Count(), item.mark);
        (void)list.SetItemText(row, 1, item.subNo);
        (void)list.SetItemText(row, 2, item.name);
    }
}

// The slot and the open flag are set only once the window exists. If creation fails, the local
// pointer frees the dialog and the session stays as CloseMarkDialog left it, with nothing open.
DrawMarkDlg* OpenMarkDialog()
{
    CloseMarkDialog();
    CableSession& session = Session();
    auto dialog = std::make_unique<DrawMarkDlg>(session.project, session.settings.oneMarkDialog);
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    KxComn_SetCurrentWindow2(dialog->Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
    (void)dialog->Handle().Show(host::ShowCommand::Show);
    kxaddin::MoveToViewCorner(dialog->Handle());
    session.markDialogOpen = true;
    MarkDialogSlot() = std::move(dialog);
    return MarkDialogSlot().get();
}

// A pointer here does not prove that the window is still up, because Cancel leaves the object in
// the slot; KX_DrawMark therefore tests markDialogOpen first.
DrawMarkDlg* CurrentMarkDialog()
{
    return MarkDialogSlot().get();
}

void CloseMarkDialog()
{
    // Emptying the slot first makes CurrentMarkDialog return null while the window is being ended.
    // The object dies at the end of this function. With an empty slot, only the session's flag and
    // choice are reset.
    std::unique_ptr<DrawMarkDlg> dialog = std::move(MarkDialogSlot());
    if (dialog && dialog->Handle().Exists())
        dialog->End(host::kIdCancel);
    Session().markDialogOpen = false;
    Session().markChoice.reset();
}

}  // namespace cableinfo

// Because the values are copied, later changes to the session's project do not reach the lists of
// an open dialog. The combined flag is fixed here too, and the columns, layout, rows and selection
// all follow it.
DrawMarkDlg::DrawMarkDlg(const cableinfo::CableProject& project, bool combined)
    : host::Dialog(cableinfo::MarkDialogTemplate(), nullptr), m_combined(combined)
{
    // A copy of the main dialog's project: plant, facility, rows, list path and start row.
    m_project.Reset();
    m_project.plant = project.plant;
    m_project.facility = project.facility;
    m_project.rows = project.rows;
    m_project.listPath = project.listPath;
    m_project.startRow = project.startRow;
}

DrawMarkDlg::~DrawMarkDlg() = default;

bool DrawMarkDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    namespace ids = cableinfo::mark_dialog;
    (void)m_fromList.Bind(Item(ids::kFromList));
    (void)m_toList.Bind(Item(ids::kToList));
    for (host::ListView* list : {&m_fromList, &m_toList})
        (void)list->SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                     host::style::kListViewExGridLines);
    // Columns must exist before FillLists writes sub-numbers and names into columns 1 and 2.
    SetColumns();
    if (m_combined)
        NarrowForOneList();
    FillLists();
    return true;
}

void DrawMarkDlg::SetColumns()
{
    (void)m_fromList.InsertColumn(0, m_combined ? L"記号" : L"From記号", 65);
    (void)m_fromList.InsertColumn(1, L"副番", 50);
    (void)m_fromList.InsertColumn(2, m_combined ? L"名称" : L"From名称", 100);
    (void)m_toList.InsertColumn(0, L"To記号", 65);
    (void)m_toList.InsertColumn(1, L"副番", 50);
    (void)m_toList.InsertColumn(2, L"To名称", 100);
}

// Half the width plus 10 pixels, one button "記号設定", the To side hidden and Cancel moved
// under the mark button.
void DrawMarkDlg::NarrowForOneList()
{
    namespace ids = cableinfo::mark_dialog;
    // A window from 100 to 800 becomes 360 pixels wide. The From list ends at 161 of the
    // template's 330 units and so stays inside the half, but Cancel starts at 243 and has to move.
    const host::RectPx own = Handle().PlacedRect();
    const int width = (own.right - own.left) / 2 + 10;
    (void)Handle().Place({own.left, own.top, own.left + width, own.bottom});
    (void)Item(ids::kFromButton).SetText(L"記号設定");
    (void)Item(ids::kToButton).Show(host::ShowCommand::Hide);
    (void)m_toList.Handle().Show(host::ShowCommand::Hide);
    // Cancel keeps its size and height in the window, only its left edge changes: with the mark
    // button at 10, a Cancel from 500 to 620 goes to 10 to 130.
    const host::RectPx mark = Item(ids::kFromButton).PlacedRect();
    const host::RectPx cancel = Item(ids::kCancel).PlacedRect();
    (void)Item(ids::kCancel)
        .Place({mark.left, cancel.top, mark.left + (cancel.right - cancel.left), cancel.bottom});
}

void DrawMarkDlg::FillLists()
{
    // In the combined form lists.to is empty, so the second call adds nothing to the hidden list.
    // Nothing is cleared first, as this runs once, from OnInit.
    const cableinfo::MarkLists lists = cableinfo::BuildMarkLists(m_project.rows, m_combined);
    cableinfo::AddItems(m_fromList, lists.from);
    cableinfo::AddItems(m_toList, lists.to);
}

std::optional<cableinfo::MarkItem> DrawMarkDlg::ChosenItem(int side) const
{
    // Side 2 means the To list only when there are two lists; in the combined form both sides read
    // the From list.
    const host::ListView& list = side == 2 && !m_combined ? m_toList : m_fromList;
    // Searching from -1 starts before the first row; a negative result means that no row is
    // selected.
    const int row = list.GetNextItem(-1, host::kListNextSelected);
    if (row < 0)
        return std::nullopt;
    return cableinfo::MarkItem{list.ItemText(row, 0), list.ItemText(row, 1), list.ItemText(row, 2)};
}

void DrawMarkDlg::PressMarkButton(int side)
{
    // KX_DrawMark asks the dialog for Side() when it runs, so the side has to be stored before the
    // command is sent. The choice saved in the session serves when there is no dialog object.
    m_side = side;
    cableinfo::CableSession& session = cableinfo::Session();
    session.markChoice = ChosenItem(side);
    const unsigned refusal =
        cableinfo::CheckMarkChoice(session.markChoice, session.project.facility);
    if (refusal != 0) {
        cableinfo::ShowCableMessage(refusal);
        return;
    }
    (void)ApiComn_sendCommand(L"KX_DrawMark", true, true, false);
}

host::LResult DrawMarkDlg::OnMessage(host::Message& m)
{
    namespace ids = cableinfo::mark_dialog;
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The high word holds the notification and the low word the control's id; commands other than
    // button clicks go on to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kFromButton:
                PressMarkButton(1);
                return 0;
            case ids::kToButton:
                PressMarkButton(2);
                return 0;
            case ids::kCancel:
                // The main dialog comes back; the window goes.
                cableinfo::Session().markDialogOpen = false;
                // Only the session is reset here. Emptying the slot would destroy this object
                // while its own message handler is still running.
                cableinfo::Session().markChoice.reset();
                if (MainDlg* main = cableinfo::MainDialog();
                    main != nullptr && main->Handle().Exists())
                    (void)main->Handle().Show(host::ShowCommand::Show);
                End(host::kIdCancel);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
