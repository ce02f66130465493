/*
 * Picks the settings dialog that the command opens, judging the options at each call, and passes
 * the frame's load and unload steps on to the hand-over code.
 */
#include "AddIn/KXConfig/app/config_command.h"

#include "AddIn/KXConfig/app/config_ex_dialog.h"
#include "AddIn/KXConfig/app/config_handover.h"
#include "AddIn/KXConfig/app/height_sign_dialog.h"

namespace kxconfig {

void KxConfig_Command()
{
    const std::wstring& mainFile = MainSettingsFile();
    if (OptionText(mainFile, option::kConfigurationTool) == L"ON") {
        CConfigExDlg dialog(mainFile);
        (void)dialog.RunModal();
        return;
    }
    // Reached only when the full dialog is not enabled, so one call opens at most one dialog.
    if (MainPlugInAtStart() && OptionText(mainFile, option::kPlusMinus) == L"ON") {
        CConfigDlg dialog;
        (void)dialog.RunModal();
    }
}

bool HandOverAtLoadStep(void* /*appId*/)
{
    HandOverAtLoad();
    return true;
}

void ForgetAtUnload()
{
    ResetHandOverState();
}

}  // namespace kxconfig
