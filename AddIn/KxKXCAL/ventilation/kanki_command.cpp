// The ventilation command's loop, its main dialog and the two flows that open the data dialogs.
#include "AddIn/KxKXCAL/ventilation/kanki_command.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/app/stand_ins.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/ui/table_jig.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "AddIn/KxKXCAL/ventilation/division_drawing.h"
#include "AddIn/KxKXCAL/ventilation/gas_dialog.h"
#include "AddIn/KxKXCAL/ventilation/nvalue_dialog.h"
#include "AddIn/KxKXCAL/ventilation/room_dialog_fields.h"
#include "AddIn/KxKXCAL/ventilation/room_tag_outline.h"
#include "AddIn/KxKXCAL/ventilation/table_size_dialog.h"
#include "AddIn/KxKXCAL/ventilation/ventilation_table.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>
#include <string>

namespace {

namespace kanki = kxcal::kanki_ids;

// The three buttons end the dialog with these codes, apart from the cancel code 2 a closed
// window or a dry input queue gives.
constexpr int kFirstChoiceCode = 1001;

// Built anew for each dialog object, in dialog units. Only the first radio button is a tab stop,
// so Tab enters the pair once and the arrow keys move within it. The three command buttons carry
// the ids that OnMessage looks up, while ｷｬﾝｾﾙ uses the standard cancel id and is left to the base
// class.
host::DialogTemplate KankiTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kanki::kResource,
                           .caption = kxcal::kVentilationCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 190, 84}};
    t.items = {
        {kanki::kNValueKind, L"Button", L"N値計算", {14, 14, 176, 26}, kTabStop | kButtonAutoRadio},
        {kanki::kGasKind,
         L"Button",
         L"ガス使用量による換気計算",
         {14, 28, 176, 40},
         kButtonAutoRadio},
        // After the radio buttons it holds, so that it is drawn behind them.
        {-1, L"Button", L"", {7, 4, 183, 44}, kButtonGroupBox},
        {kanki::kSetDivision, L"Button", L"区画設定", {7, 50, 62, 64}, kTabStop | kButtonPush},
        {kanki::kReferDivision, L"Button", L"属性参照", {67, 50, 122, 64}, kTabStop | kButtonPush},
        {kanki::kMakeTable, L"Button", L"計算表作成", {127, 50, 183, 64}, kTabStop | kButtonPush},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {127, 68, 183, 81}, kTabStop | kButtonPush},
    };
    return t;
}

// The kind's data dialog on the record; the edited record after 登録, nullopt otherwise.
std::optional<KankiRoomRecord> EditRecord(int kind, cKXCAL_ComFunc& calc,
                                          const KankiRoomRecord& record)
{
    // Declared before either dialog, so it is destroyed after them and the selected resource
    // module stays in force for the whole modal run.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    // Generic because the two dialog classes share these calls only by name, not through a common
    // base. The record goes in as a copy, so the caller's record is unchanged whatever the user
    // does.
    const auto run = [&](auto& dialog) -> std::optional<KankiRoomRecord> {
        dialog.SetCalc(&calc);
        dialog.SetRecord(record);
        if (dialog.RunModal() != host::kIdOk)
            return std::nullopt;
        return dialog.Record();
    };
    // Kind 1 opens the N-value dialog and every other value the gas dialog, so a caller must pass
    // 1 or 2.
    if (kind == 1) {
        cKKch_NValDlg dialog;
        return run(dialog);
    }
    cKKch_GassDlg dialog;
    return run(dialog);
}

}  // namespace

cKKch_KankiDlg::cKKch_KankiDlg(int kind, host::Window* parent)
    : host::Dialog(KankiTemplate(), parent), m_kind(kind)
{
}

cKKch_KankiDlg::~cKKch_KankiDlg() = default;

// Checks exactly one radio button from the kind passed in: 2 checks gas use, any other value the
// N-value method. Reopening the dialog with the last kind therefore shows the user's previous
// choice.
bool cKKch_KankiDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    CalComn_PlaceAtViewCorner(Handle());
    (void)host::Send(Item(m_kind == 2 ? kanki::kGasKind : kanki::kNValueKind),
                     host::msg::kButtonSetCheck, 1, 0);
    return true;
}

host::LResult cKKch_KankiDlg::OnMessage(host::Message& m)
{
    // A command message carries the notification in the high word of wParam and the control id in
    // the low word; other messages and other notifications go on to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        // The order is part of the result: index 0, 1 and 2 end the dialog with 1001, 1002 and
        // 1003, which Kanki_ShowMainDialog turns into 1, 2 and 3. Moving an entry changes which
        // flow the command runs.
        const int results[] = {kanki::kSetDivision, kanki::kReferDivision, kanki::kMakeTable};
        for (int i = 0; i < 3; ++i) {
            if (control != results[i])
                continue;
            // The radio buttons are read only here, when a command button is pressed, so closing
            // or cancelling leaves m_kind as it was constructed.
            m_kind =
                host::Send(Item(kanki::kGasKind), host::msg::kButtonGetCheck, 0, 0) == 1 ? 2 : 1;
            End(kFirstChoiceCode + i);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

int Kanki_ShowMainDialog(int& kind)
{
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    cKKch_KankiDlg dialog(kind);
    // Maps the end code to a choice: 1002 gives 1002 - 1001 + 1 = 2, while the cancel code 2 gives
    // -998 and falls out of the range 1 to 3 below.
    const int result = dialog.RunModal() - kFirstChoiceCode + 1;
    if (result < 1 || result > 3)
        return 0;
    kind = dialog.Kind();
    return result;
}

// The division is drawn before its data is asked for, because the N-value record needs the area of
// the finished polyline. That is why a cancelled data dialog has something to undo here, unlike in
// Kanki_ReferDivision.
bool Kanki_SetDivision(int kind, cKXCAL_ComFunc& calc)
{
    host::ObjectId division;
    std::wstring roomName;
    // Only the room-tag route can fill roomName. Drawing by points leaves it empty, and the data
    // dialog then preselects the first listed room.
    const bool made = kxcal::CalMain_CustomerVariant() == 2
                          ? Kanki_DivisionFromRoomTag(kind, division, roomName)
                          : Kanki_DrawDivision(kind, division);
    if (!made)
        return false;
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    KankiRoomRecord record;
    record.roomName = roomName;
    // Kind 2 leaves the area at 0, since its volume is K N Q and does not use the floor area.
    if (kind == 1)
        record.floorArea = Kanki_DivisionAreaM2(division);
    const std::optional<KankiRoomRecord> edited = EditRecord(kind, calc, record);
    // Without its data the new polyline would stay in the drawing as a division with no record, so
    // it is erased again.
    if (!edited) {
        (void)CalComn_EraseObject(division);
        return false;
    }
    // The record started with kind 0 and the N-value dialog does not set it, so the kind must be
    // put in before the attributes are written.
    KankiRoomRecord stored = *edited;
    stored.kind = kind;
    return Kanki_WriteDivisionAttr(division, stored);
}

// Works on an existing division, so cancelling the pick or the dialog returns false and leaves the
// drawing as it is; nothing is written before 登録.
bool Kanki_ReferDivision(int kind, cKXCAL_ComFunc& calc)
{
    KankiRoomRecord record;
    host::ObjectId division;
    if (!Kanki_PickDivision(kind, calc, record, division))
        return false;
    const std::optional<KankiRoomRecord> edited = EditRecord(kind, calc, record);
    if (!edited)
        return false;
    // The kind comes from the main dialog's choice, not from the record, whose kind is not among
    // the stored values.
    KankiRoomRecord stored = *edited;
    stored.kind = kind;
    return Kanki_WriteDivisionAttr(division, stored);
}

bool Kanki_DivisionFromRoomTag(int kind, host::ObjectId& division, std::wstring& roomName)
{
    // Both outputs are cleared first, so the route through Enter and the failing returns do not
    // hand back values from an earlier call.
    division = {};
    roomName.clear();
    host::ObjectId tag, container;
    host::Point3d point;
    host::Matrix3d xform;
    bool xref = false;
    const int picked = Kanki_PickRoomTag(tag, point, xform, xref, container);
    // Enter at the pick is not a refusal: the user draws the division by points instead, and the
    // room name stays empty.
    if (picked == static_cast<int>(host::Status::None))
        return Kanki_DrawDivision(kind, division);
    // Cancel ends quietly; only a failed outline below prints a message.
    if (picked != static_cast<int>(host::Status::Normal))
        return false;
    roomName = Kanki_GetRoomName(tag, L"ROOMNAME");
    // Any code other than 0 means no division was made. A drawing whose walls yield no line, for
    // example, gives 251, and that number is put into the printed text.
    const int code = Kanki_TraceRoomOutline(tag, xref, container, xform, division, kind);
    if (code != 0) {
        host::Print(host::Format(kxcal::LoadText(kxcal::res::kRoomOutlineFailed), code));
        return false;
    }
    return true;
}

bool Kanki_MakeTable(int kind, cKXCAL_ComFunc& calc)
{
    double height = 0.0, width = 0.0, spacing = 0.0;
    {
        // The inner block ends the dialog and its resource selection before the table is built;
        // the three sizes are copied out because they must outlive the dialog.
        const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
        cKKch_KankiTxtSizeDlg dialog;
        if (dialog.RunModal() != host::kIdOk)
            return false;
        height = dialog.TextHeight();
        width = dialog.TextWidth();
        spacing = dialog.LineSpacing();
    }
    host::ObjectId block;
    // Stops before the placement prompt when no table was built, so the jig is started only with a
    // block that Kanki_BuildTable reported as made.
    if (!Kanki_BuildTable(kind, height, width, spacing, block, calc))
        return false;
    host::Print(kxcal::LoadText(kxcal::res::kPlaceTablePrompt));
    cKXCAL_CreateHyou jig;
    jig.startPlacement(block, kxcal::ModuleState().tableFrameLayer, 0.0);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    return true;
}

int Kanki_RunCommand()
{
    // Held for the whole loop; the dialogs opened inside select the resource module again for
    // their own scope.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    cKXCAL_ComFunc calc(6);
    (void)calc.BeginUndoGroup();
    // Lives outside the loop, so the kind chosen in one round is preselected in the next; the
    // first round starts with the N-value method.
    int kind = 1;
    // The flows' results are ignored on purpose of the loop: a cancelled or failed step returns to
    // the main dialog, and only choice 0 leaves. The undo group is closed after the loop, so
    // leaving by another path would keep it open.
    for (;;) {
        const int choice = Kanki_ShowMainDialog(kind);
        if (choice == 1)
            (void)Kanki_SetDivision(kind, calc);
        else if (choice == 2)
            (void)Kanki_ReferDivision(kind, calc);
        else if (choice == 3)
            (void)Kanki_MakeTable(kind, calc);
        else
            break;
    }
    (void)calc.EndUndoGroup();
    return 1;
}
