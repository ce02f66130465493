// The hidden-line dialog's command.
#include "tarvo/routeedit/hidden/hide_tool_command.h"

#include "tarvo/app/hide/hide_settings.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/routeedit/hidden/hide_dialog.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/routeedit/hidden/hide_picks.h"
#include "tarvo/routeedit/hidden/hide_rectangle.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "hostutil/commands_core.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"

#include <optional>
#include <string>

namespace {

namespace tool_ids = tarvo::hide_dialog;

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
    return static_cast<int>(host::WtoI(*text));
}

}  // namespace

void RunHideDialogCode(int code, const CHideDlg& dialog)
{
    switch (code) {
        case tool_ids::kHideNow:
            SendHideCommand(L"KX_ROOT_HIDE");
            break;
        case tool_ids::kUpDown:
            HideUpDownCommand();
            break;
        case tool_ids::kRectangle:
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

void HideToolCommand()
{
    tarvo::HideConfig().revivalScope = 1;
    if (tarvo::ReadOption(L"HIDE_STAMP").starts_with(L"ON")) {
        // The modeless hidden-line tool (dialog 1777) of the HIDE_STAMP mode is not built
        // (owner: Hidden lines and break marks for the user, its modeless tool).
        host::Print(L"KX_HIDE_RTRB (HIDE_STAMP=ON) is not available yet");
        return;
    }
    CHideDlg dialog;
    dialog.m_markType = tarvo::GetHideMarkType();
    dialog.m_select1 = dialog.m_select2 = 1;
    if (const std::optional<int> mark = ReadHideInteger(tarvo::kHideMarkChoice))
        dialog.m_markType = *mark;
    if (const std::optional<int> select = ReadHideInteger(tarvo::kHideSelectChoice))
        dialog.m_select1 = *select != 0 ? 1 : 0;
    if (const std::optional<int> select = ReadHideInteger(tarvo::kHideSelect3Choice))
        dialog.m_select2 = *select != 0 ? 1 : 0;
    const int code = dialog.RunModal();
    tarvo::SetHideMarkType(dialog.m_markType);
    (void)tarvo::WriteHideChoice(tarvo::kHideMarkChoice, std::to_wstring(dialog.m_markType));
    const bool valuesTaken = code == tool_ids::kHideNow || code == tool_ids::kUpDown ||
                             code == tool_ids::kRectangle || code == tool_ids::kSingleMarks ||
                             code == tool_ids::kDoubleMarks || code == tool_ids::kAngledRectangle;
    if (valuesTaken) {
        (void)tarvo::WriteHideChoice(tarvo::kHideSelectChoice, dialog.m_select1 ? L"1" : L"0");
        (void)tarvo::WriteHideChoice(tarvo::kHideSelect3Choice, dialog.m_select2 ? L"1" : L"0");
    }
    RunHideDialogCode(code, dialog);
}
