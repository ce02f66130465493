/*
 * Runs the modeless window from which a user loads a cable list and starts the work on it. The
 * window keeps no copy of the data: rows, settings and the chosen row live in the session, and the
 * list view is refilled from there. A button click arrives in OnMessage and goes to OnButton,
 * which opens another dialog, changes the session or sends a drawing command by name. Whatever a
 * command needs has to be in the session before it is sent. Free functions own the single window
 * and tell the session whether it is open.
 */
#include "AddIn/KXSetCableInfo/ui/main_dialog.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/lists/output_list.h"
#include "AddIn/KXSetCableInfo/marks/mark_dialog.h"
#include "AddIn/KXSetCableInfo/notes/cable_note.h"
#include "AddIn/KXSetCableInfo/ui/option_dialog.h"
#include "AddIn/KXSetCableInfo/ui/project_dialog.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/custom_draw.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <vector>

namespace cableinfo {

namespace {

using namespace host::style;
namespace mainIds = main_dialog;

// Title and width of one list column; its place in kColumns is its column index.
struct Column {
    const wchar_t* title;
    int widthPx;
};
// The index in this table is the column's identity: FillRows lists its cells in this order, and
// the saved column order counts from it, starting at 1. A column added or moved here must be
// matched in FillRows, in kLengthColumn and in the default order.
constexpr Column kColumns[] = {{L"ｹｰﾌﾞﾙ番号", 70}, {L"配線サイズ", 165}, {L"From記号", 65},
                               {L"From副番", 50},  {L"To記号", 65},      {L"To副番", 50},
                               {L"m", 45}};

// Builds the window's layout in code; the positions are dialog units, not pixels.
host::DialogTemplate MainDialogTemplate()
{
    host::DialogTemplate t{.id = mainIds::kResource,
                           .caption = L"ケーブル情報設定",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 372, 262}};
    // The template's items are made visible; the hidden ones are hidden by OnInit.
    const auto button = [&](int id, const wchar_t* text, host::RectPx rect) {
        t.items.push_back({id, L"Button", text, rect, kTabStop});
    };
    button(mainIds::kLoad, L"読込み", {13, 12, 61, 25});
    button(mainIds::kNew, L"新規作成", {65, 12, 113, 25});
    button(mainIds::kDelete, L"削除", {117, 12, 165, 25});
    button(mainIds::kMarks, L"記号設定", {175, 12, 223, 25});
    button(mainIds::kDeleteMark, L"記号削除", {227, 12, 275, 25});
    button(mainIds::kDeleteAtt, L"属性削除", {279, 12, 327, 25});
    button(mainIds::kDetail, L"詳細設定", {175, 30, 223, 43});
    button(mainIds::kInitLength, L"長さ初期化", {227, 30, 275, 43});
    button(mainIds::kSaveOrder, L"列の順番を保存", {291, 30, 365, 43});
    // One row can be selected at a time, which lets StartCheck take the first selected item as the
    // choice. The selection stays visible while the focus is on a button.
    t.items.push_back(
        {mainIds::kList,
         L"ListView",
         L"",
         {7, 48, 365, 214},
         kListViewReport | kListViewShowSelAlways | kListViewSingleSel | kBorder | kTabStop,
         kExClientEdge});
    button(mainIds::kSet, L"設定", {13, 228, 61, 241});
    button(mainIds::kOutput, L"ファイル出力", {65, 228, 113, 241});
    button(mainIds::kNote, L"記入", {117, 228, 165, 241});
    button(mainIds::kCheck, L"確認", {169, 228, 217, 241});
    // Lies on the same rectangle as the check button. ShowCheckRunning shows one and hides the
    // other, and OnInit starts with this one hidden.
    button(mainIds::kBack, L"戻す", {169, 228, 217, 241});
    t.items.push_back({mainIds::kFromTo,
                       L"Button",
                       L"From To 記入",
                       {237, 224, 317, 236},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back({mainIds::kCableNo,
                       L"Button",
                       L"ケーブル番号記入",
                       {237, 240, 317, 252},
                       kButtonAutoCheckBox | kTabStop});
    button(mainIds::kRecover, L"復帰", {321, 240, 365, 253});
    // The frames last, so that the buttons inside them are drawn over them.
    t.items.push_back({-1, L"Button", L"ﾌﾟﾛｼﾞｪｸﾄ", {7, 3, 169, 29}, kButtonGroupBox});
    t.items.push_back({-1, L"Button", L"設定", {7, 218, 229, 256}, kButtonGroupBox});
    return t;
}

// Holds the one main window and owns it. The slot is empty until ShowMainDialog has succeeded
// once, and CloseMainDialog empties it again.
std::unique_ptr<MainDlg>& MainDialogSlot()
{
    static std::unique_ptr<MainDlg> slot;
    return slot;
}

// Sends a command to the host by its name. The result is dropped, so a button gives no sign of its
// own when a command is not accepted.
void Send(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, true, false);
}

}  // namespace

// Returns the window, making it first if needed, or null when it can't be created. In that case
// the slot and the session's flag stay as they were.
MainDlg* ShowMainDialog()
{
    std::unique_ptr<MainDlg>& slot = MainDialogSlot();
    // The object can outlive its window, so an occupied slot is not enough: one whose window is
    // gone is replaced, and a living window, even a hidden one, is shown again.
    if (!slot || !slot->Handle().Exists()) {
        auto dialog = std::make_unique<MainDlg>();
        if (!dialog->CreateModeless(&host::MainFrame()))
            return nullptr;
        // Stored after the window has been created, so a failed attempt doesn't throw away what
        // the slot held.
        slot = std::move(dialog);
    }
    (void)slot->Handle().Show(host::ShowCommand::Show);
    Session().mainDialogOpen = true;
    return slot.get();
}

// The pointer is borrowed and becomes invalid with CloseMainDialog. It can also belong to a window
// that is already gone, so a caller checks Handle().Exists() before using it.
MainDlg* MainDialog()
{
    return MainDialogSlot().get();
}

void CloseMainDialog()
{
    // Taken out of the slot first, so MainDialog() already answers null while the window is
    // ending. The object is destroyed when this function returns; a second call finds nothing and
    // just clears the flag.
    std::unique_ptr<MainDlg> dialog = std::move(MainDialogSlot());
    if (dialog && dialog->Handle().Exists())
        dialog->End(host::kIdCancel);
    Session().mainDialogOpen = false;
}

// Swaps the check button for the back button during a route check. It does nothing without a
// living window, so a check can also run when the dialog is not there.
void ShowCheckRunning(bool running)
{
    MainDlg* dialog = MainDialog();
    if (dialog == nullptr || !dialog->Handle().Exists())
        return;
    (void)dialog->Item(mainIds::kCheck)
        .Show(running ? host::ShowCommand::Hide : host::ShowCommand::Show);
    (void)dialog->Item(mainIds::kBack)
        .Show(running ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

}  // namespace cableinfo

MainDlg::MainDlg() : host::Dialog(cableinfo::MainDialogTemplate(), nullptr) {}

MainDlg::~MainDlg() = default;

// The list has to be bound before BuildColumns, which works through m_list from its first step.
bool MainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_list.Bind(Item(cableinfo::main_dialog::kList));
    // The template makes its items visible, so the back button, which shares the check button's
    // place, and the recover button are hidden here.
    for (int hidden : {cableinfo::main_dialog::kBack, cableinfo::main_dialog::kRecover})
        (void)Item(hidden).Show(host::ShowCommand::Hide);
    BuildColumns();
    return true;
}

// Sets up the list's columns and the optional buttons from the settings and the current project.
// It runs at the start and again for each loaded project, and it leaves the list without rows, so
// FillRows must follow where there are rows to show.
void MainDlg::BuildColumns()
{
    namespace ids = cableinfo::main_dialog;
    const cableinfo::CableSession& session = cableinfo::Session();
    (void)m_list.DeleteAllItems();
    // Deletes at index 0 until none is left, because the remaining columns move down after each
    // deletion.
    while (m_list.ColumnCount() > 0)
        (void)m_list.DeleteColumn(0);
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExHeaderDragDrop |
                                  host::style::kListViewExGridLines);
    for (std::size_t c = 0; c < std::size(cableinfo::kColumns); ++c)
        (void)m_list.InsertColumn(static_cast<int>(c), cableinfo::kColumns[c].title,
                                  cableinfo::kColumns[c].widthPx);
    // Position k shows the column the k-th value names; an order that is not each column once
    // is refused by the list, which keeps the default order.
    std::vector<int> order;
    // The stored numbers count from 1 and the list from 0: a stored 2, 1, 3 becomes 1, 0, 2, which
    // puts the second column first.
    for (const int number :
         cableinfo::ReadListColumnOrder(session.settings.projectRootFolder, session.project))
        order.push_back(number - 1);
    (void)m_list.SetColumnOrder(order);
    const auto show = [&](int id, bool on) {
        (void)Item(id).Show(on ? host::ShowCommand::Show : host::ShowCommand::Hide);
    };
    // These three buttons depend on the settings and are set both ways, so a changed setting takes
    // effect the next time the columns are built.
    show(ids::kDetail, session.settings.showOptionButton);
    show(ids::kDeleteAtt, session.settings.showDeleteAttButton);
    show(ids::kInitLength, session.settings.showInitLengthButton);
}

// Rebuilds the rows from the session. It has to be called after a change to the rows, since the
// list doesn't follow them by itself.
void MainDlg::FillRows()
{
    (void)m_list.DeleteAllItems();
    for (const cableinfo::CableRow& row : cableinfo::Session().project.rows) {
        // The cells stand in the order of kColumns. A row without a length shows an empty cell and
        // not 0.0, so a missing length can be told from a zero one; a length of 30 shows as 30.0.
        const std::wstring cells[] = {row.cableNo,
                                      row.wireSize,
                                      row.fromMark,
                                      row.fromSubNo,
                                      row.toMark,
                                      row.toSubNo,
                                      row.hasLength ? host::Format(L"%.1lf", row.length) : L""};
        // Appended at the end, which keeps the item index equal to the row's index in the session.
        // StartCheck depends on that.
        const int item = m_list.InsertItem(m_list.Count(), cells[0]);
        // Starts at 1 because the insertion has already set the first cell.
        for (std::size_t c = 1; c < std::size(cells); ++c)
            (void)m_list.SetItemText(item, static_cast<int>(c), cells[c]);
    }
}

// Makes a loaded project the current one. The argument must not be the session's own project,
// because that one is reset before the fields are copied.
void MainDlg::TakeOverProject(const cableinfo::CableProject& project)
{
    cableinfo::CableProject& own = cableinfo::Session().project;
    own.Reset();
    own.plant = project.plant;
    own.facility = project.facility;
    own.rows = project.rows;
    own.listPath = project.listPath;
    own.startRow = project.startRow;
    (void)Handle().SetText(own.facility + L" - " +
                           cableinfo::CableText(cableinfo::text::kMainCaption));
    // Has to come after the copy, since the column order is read for the project now in the
    // session. It also empties the list, so the rows are filled last.
    BuildColumns();
    FillRows();
}

// Asks whether a list was loaded, not whether it has rows: a loaded list without rows passes. On
// failure the user has already been told, so a caller simply stops.
bool MainDlg::HasList() const
{
    if (!cableinfo::Session().project.listPath.empty())
        return true;
    cableinfo::ShowCableMessage(cableinfo::text::kNoProjectLoaded);
    return false;
}

void MainDlg::SaveColumnOrder()
{
    const cableinfo::CableSession& session = cableinfo::Session();
    // The header's order as it stands, the columns numbered from 1.
    const std::vector<int> shown = m_list.ColumnOrder();
    // Starts from the default so that positions the header doesn't report keep a value. A header
    // order of 2, 0, 1 is stored as 3, 1, 2, which BuildColumns turns back by subtracting 1.
    cableinfo::ColumnOrder order = cableinfo::kDefaultColumnOrder;
    for (std::size_t k = 0; k < order.size() && k < shown.size(); ++k)
        order[k] = shown[k] + 1;
    (void)cableinfo::SaveListColumnOrder(session.settings.projectRootFolder, session.project,
                                         order);
    cableinfo::ShowCableMessage(cableinfo::text::kOrderSaved);
}

void MainDlg::StartCheck()
{
    // Searching from -1 covers the list from its first item. A negative result means that nothing
    // is selected.
    const int row = m_list.GetNextItem(-1, host::kListNextSelected);
    if (row < 0) {
        cableinfo::ShowCableMessage(cableinfo::text::kNoRowChosen);
        return;
    }
    // The item index is used as an index into the session's rows, so it is checked against them in
    // case the list no longer matches.
    if (row >= static_cast<int>(cableinfo::Session().project.rows.size())) {
        cableinfo::ShowCableMessage(cableinfo::text::kRowOutOfRange);
        return;
    }
    // Set before the command is sent, because the check takes its row from the session and gets no
    // argument.
    cableinfo::Session().chosenRow = row;
    cableinfo::Send(L"KX_ConfirtCable");
}

// Handles one button by its id. Commands on the drawing are sent by name, while the dialogs, the
// lengths and the list file are dealt with here.
void MainDlg::OnButton(int id)
{
    namespace ids = cableinfo::main_dialog;
    cableinfo::CableSession& session = cableinfo::Session();
    switch (id) {
        case ids::kLoad: {
            // The project is taken over while the dialog object still exists, and just after OK;
            // any other end leaves the current project alone.
            ProjectDlg dialog(cableinfo::ProjectMode::Load);
            if (dialog.RunModal() == host::kIdOk)
                TakeOverProject(dialog.Loaded());
            break;
        }
        // Both work on folders through the same dialog in another mode. Its result isn't needed,
        // because the loaded project is not exchanged here.
        case ids::kNew:
        case ids::kDelete: {
            ProjectDlg dialog(id == ids::kNew ? cableinfo::ProjectMode::New
                                              : cableinfo::ProjectMode::Delete);
            (void)dialog.RunModal();
            break;
        }
        case ids::kDetail: {
            OptionDlg dialog;
            (void)dialog.RunModal();
            break;
        }
        case ids::kMarks:
            // HasList comes first, so without a list the mark dialog isn't opened at all. The main
            // window is hidden only once the mark dialog is there, so a failed opening doesn't
            // leave the user without a window.
            if (HasList() && cableinfo::OpenMarkDialog() != nullptr)
                (void)Handle().Show(host::ShowCommand::Hide);
            break;
        case ids::kDeleteMark:
            cableinfo::Send(L"KX_DeleteMark");
            break;
        case ids::kDeleteAtt:
            cableinfo::Send(L"KX_DeleteCableAtt");
            break;
        case ids::kBack:
            cableinfo::Send(L"KX_BackCable");
            break;
        case ids::kInitLength:
            // Both fields are cleared in the session's rows themselves, hence the reference. The
            // flag is what empties the cell; FillRows then shows the change.
            for (cableinfo::CableRow& row : session.project.rows) {
                row.hasLength = false;
                row.length = 0.0;
            }
            FillRows();
            break;
        case ids::kSaveOrder:
            SaveColumnOrder();
            break;
        case ids::kSet:
            // The question is put only when a list is loaded, and the command is sent only after a
            // Yes.
            if (HasList() &&
                host::ShowMessageBox(Handle(), cableinfo::CableText(cableinfo::text::kAskSet),
                                     cableinfo::CableText(cableinfo::text::kMainCaption),
                                     host::MessageBoxButtons::YesNo,
                                     host::MessageBoxIcon::Question) == host::kIdYes)
                cableinfo::Send(L"KX_SetCableDist");
            break;
        case ids::kOutput:
            (void)cableinfo::WriteOutputList(session.settings.projectRootFolder,
                                             session.settings.outCableListName, session.project);
            break;
        case ids::kNote:
            // The check boxes are read at this press and kept in the session. Ticking them later
            // changes nothing until the button is pressed again.
            session.noteFromTo =
                host::Send(Item(ids::kFromTo), host::msg::kButtonGetCheck) == host::kChecked;
            session.noteCableNo =
                host::Send(Item(ids::kCableNo), host::msg::kButtonGetCheck) == host::kChecked;
            // The note window has to be open before the drawing command is sent; if it can't be
            // opened, no command goes out.
            if (cableinfo::OpenNoteWindow() != nullptr)
                cableinfo::Send(L"KX_DrawCableInfo");
            break;
        case ids::kCheck:
            StartCheck();
            break;
        // The two check boxes also report their clicks here and need no action, since their state
        // is read when the note button is pressed.
        default:
            break;
    }
}

// Colours the length column red. The list asks in stages, and the answer at each stage decides
// whether it goes on to ask about the single cells.
host::LResult MainDlg::OnListDraw(host::LParam record) const
{
    auto* draw = host::PointerFromParam<host::NotifyCustomDraw>(record);
    switch (draw->drawStage) {
        // Both the list and the row stage must ask for the cells; otherwise the cell stage below
        // isn't reached.
        case host::custom_draw::kPrePaint:
        case host::custom_draw::kItemPrePaint:
            return host::custom_draw::kNotifySubItemDraw;
        case host::custom_draw::kSubItemPrePaint: {
            const bool length = draw->subItem == cableinfo::main_dialog::kLengthColumn;
            // Black is set explicitly for the other cells, so their colour doesn't depend on what
            // the record held before.
            draw->textRgb = length ? host::Rgb{255, 0, 0} : host::Rgb{0, 0, 0};
            return host::custom_draw::kNewFont;
        }
        default:
            return host::custom_draw::kDoDefault;
    }
}

// Sorts out the messages this window answers itself and leaves the rest to the base class.
host::LResult MainDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The high word says what happened to the control and the low word holds its id. Anything but
    // a click falls through to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        OnButton(static_cast<int>(host::LowWord(m.wParam)));
        return 0;
    }
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // The sender is compared too, so a custom draw request from another control isn't coloured
        // as if it were the list. Other notifications of the list itself go on to the base class.
        if (header != nullptr && header->from == m_list.Handle() &&
            header->code == host::notify::kCustomDraw)
            return OnListDraw(m.lParam);
    }
    return host::Dialog::OnMessage(m);
}
