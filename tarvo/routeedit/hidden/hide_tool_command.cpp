// The hidden-line dialog's and the hidden-line tool's command.
#include "tarvo/routeedit/hidden/hide_tool_command.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/routeedit/hidden/hide_dialog.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/routeedit/hidden/hide_picks.h"
#include "tarvo/routeedit/hidden/hide_rectangle.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"
#include "tarvo/routeedit/hidden/hide_tool_dialog.h"

#include "kxcomn/data/palette_handover.h"

#include "hostutil/commands_core.h"

#include "host/base/numbers.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <optional>
#include <string>
#include <utility>

namespace {

namespace tool_ids = tarvo::hide_dialog;

// Turns the button codes of two hidden-line windows into commands. HideToolCommand chooses the
// window by the HIDE_STAMP option: a modal dialog whose code is carried out as soon as it closes,
// or a lasting tool window that leaves its code in pendingCode for the next run of the command. On
// both paths the mark type is saved and set, and the select choice reaches the shared
// configuration, before the drawing command starts, because those commands are started without
// arguments.
void SendHideCommand(const wchar_t* name)
{
    // Escape first when another command runs.
    (void)hostutil::SendCommandLine(name, true, false, false);
}

std::optional<int> ReadHideInteger(std::wstring_view key)
{
    const std::optional<std::wstring> text = tarvo::ReadHideChoice(key);
    if (!text)
        return std::nullopt;
    // A missing key stays distinct from a stored 0, so callers replace their defaults only when
    // something was stored.
    return static_cast<int>(host::WtoI(*text));
}

}  // namespace

void RunHideDialogCode(int code, const CHideDlg& dialog)
{
    // Up-down and the two rectangles run directly inside the present command; the others are sent
    // to the command line. A code without a case, such as that of a plain close, does nothing.
    switch (code) {
        case tool_ids::kHideNow:
            SendHideCommand(L"KX_ROOT_HIDE");
            break;
        case tool_ids::kUpDown:
            HideUpDownCommand();
            break;
        case tool_ids::kRectangle:
            // HideSquareCommand takes no argument, so the choice has to be in the shared
            // configuration before the call. The angled rectangle uses the same field, filled from
            // m_select2.
            tarvo::HideConfig().rectangleSelect = dialog.m_select1;
            HideSquareCommand();
            break;
        case tool_ids::kRevival:
            SendHideCommand(L"KX_HIDE_REVIVAL");
            break;
        case tool_ids::kSingleMarks:
            SendHideCommand(L"KX_BREAK_MARKS");
            break;
        case tool_ids::kDoubleMarks:
            SendHideCommand(L"KX_BREAK_MARKD");
            break;
        case tool_ids::kAngledRectangle:
            tarvo::HideConfig().rectangleSelect = dialog.m_select2;
            HideAngledSquareCommand();
            break;
        case tool_ids::kPartsRevival:
            SendHideCommand(L"KX_PARTS_REVIVAL");
            break;
        case tool_ids::kDeleteMarks:
            SendHideCommand(L"KX_DEL_BREAKMARK");
            break;
        default:
            break;
    }
}

void RunHideToolCode(int code, int selectTargets)
{
    namespace ids = tarvo::hide_tool;
    // The codes come from two sets of ids, the tool's own and those it shares with the dialog, so
    // they must not overlap: the first match wins. A code that is not listed sends nothing.
    constexpr std::pair<int, const wchar_t*> kSent[] = {
        {ids::kHideNow, L"KX_ROOT_HIDE"},        {ids::kUpDown, L"KX_HIDE_UPDOWN"},
        {ids::kRectangle, L"KX_HIDE_SQUARE"},    {ids::kAngledRectangle, L"KX_HIDE_SQUARE2"},
        {tool_ids::kRevival, L"KX_HIDE_REVIVAL"}, {tool_ids::kSingleMarks, L"KX_BREAK_MARKS"},
        {tool_ids::kDoubleMarks, L"KX_BREAK_MARKD"}, {tool_ids::kPartsRevival, L"KX_PARTS_REVIVAL"},
        {ids::kDeleteMarks, L"KX_DEL_BREAKMARK"}, {ids::kAreaRevival, L"KX_NEWHIDE_REVIVAL"},
        {ids::kWriteMarks, L"KX_BREAK_MARKCOM"}, {ids::kTwoPoints, L"KX_HIDE_TWOPOINTS"},
        {ids::kSwap, L"KX_HIDE_CHANGE"},
    };
    // Set before the command is sent, since the command line carries only its name.
    if (code == ids::kRectangle || code == ids::kAngledRectangle)
        tarvo::HideConfig().rectangleSelect = selectTargets;
    for (const auto& [sentCode, name] : kSent)
        if (sentCode == code) {
            // CANCELCMD's Escape has ended the running command; another Escape would reach the
            // host before the queued CANCELCMD and cancel this command's first prompt.
            (void)hostutil::SendCommandLine(name, false, false, false);
            return;
        }
}

namespace {

// Registers the tool as the window to hide when another palette command starts.
void RegisterHideTool(const CHideNewDlg& tool)
{
    // The message handed over is a command with the Cancel id, the same as a press of the window's
    // Cancel button.
    KxComn_SetCurrentWindow(tool.Handle(), true, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
}

// KX_HIDE_RTRB with HIDE_STAMP on: the tool is made or shown, or the code of its pressed button is
// carried out after the running command is cancelled.
void RunHideToolPath()
{
    CHideNewDlg* tool = tarvo::HideToolWindow();
    // The first run only creates the window. If that fails, nothing is registered and the next run
    // tries again.
    if (tool == nullptr) {
        if (CHideNewDlg* made = tarvo::CreateHideToolWindow())
            RegisterHideTool(*made);
        return;
    }
    // No code is waiting, so the command was not started by a button and just brings the window
    // back up.
    if (tool->pendingCode == 0) {
        (void)tool->Handle().Show(host::ShowCommand::Normal);
        RegisterHideTool(*tool);
        return;
    }
    // Clearing the code while reading it makes each press count once; otherwise the next run would
    // repeat the action instead of showing the window.
    const int code = std::exchange(tool->pendingCode, 0);
    (void)tarvo::WriteHideChoice(tarvo::kHideMarkChoice, std::to_wstring(tool->markType));
    tarvo::SetHideMarkType(tool->markType);
    (void)hostutil::SendCommandLine(L"CANCELCMD", true, false, false);
    // The request for a second cancel is also used up by reading it, so it applies to this press
    // alone.
    if (std::exchange(tool->secondCancel, false))
        (void)hostutil::SendCommandLine(L"CANCELCMD", true, false, false);
    // This must come after the cancels, so that the new command is queued behind them and is not
    // cancelled itself.
    RunHideToolCode(code, tool->selectTargets);
}

}  // namespace

void HideToolCommand()
{
    // Set on both paths, so that a revival started afterwards asks for parts first and not
    // straight away for the whole drawing.
    tarvo::HideConfig().revivalScope = 1;
    if (tarvo::ReadOption(L"HIDE_STAMP").starts_with(L"ON")) {
        RunHideToolPath();
        return;
    }
    CHideDlg dialog;
    // These are the defaults: the mark type now in use, and selecting on for both rectangles. Each
    // is replaced only if the file holds its key.
    dialog.m_markType = tarvo::GetHideMarkType();
    dialog.m_select1 = dialog.m_select2 = 1;
    if (const std::optional<int> mark = ReadHideInteger(tarvo::kHideMarkChoice))
        dialog.m_markType = *mark;
    // Any nonzero number counts as on, so a stored 2 becomes 1.
    if (const std::optional<int> select = ReadHideInteger(tarvo::kHideSelectChoice))
        dialog.m_select1 = *select != 0 ? 1 : 0;
    if (const std::optional<int> select = ReadHideInteger(tarvo::kHideSelect3Choice))
        dialog.m_select2 = *select != 0 ? 1 : 0;
    const int code = dialog.RunModal();
    // The mark type is kept whichever button closed the dialog, unlike the select choices below.
    tarvo::SetHideMarkType(dialog.m_markType);
    (void)tarvo::WriteHideChoice(tarvo::kHideMarkChoice, std::to_wstring(dialog.m_markType));
    // Only these codes save the select choices. After a revival, a parts revival or a deletion of
    // marks the file keeps its earlier values.
    const bool valuesTaken = code == tool_ids::kHideNow || code == tool_ids::kUpDown ||
                             code == tool_ids::kRectangle || code == tool_ids::kSingleMarks ||
                             code == tool_ids::kDoubleMarks || code == tool_ids::kAngledRectangle;
    if (valuesTaken) {
        (void)tarvo::WriteHideChoice(tarvo::kHideSelectChoice, dialog.m_select1 ? L"1" : L"0");
        (void)tarvo::WriteHideChoice(tarvo::kHideSelect3Choice, dialog.m_select2 ? L"1" : L"0");
    }
    // Comes last because some codes run their command at once, and by then the choices must be
    // stored.
    RunHideDialogCode(code, dialog);
}
