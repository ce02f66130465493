/*
 * Runs the stool command up to the start of placement. The folders, template styles and size lists
 * are gathered into module-wide state first; the parameters and layers are then read from the
 * settings file, and the dialog edits the parameters. An accepted dialog writes them back before
 * the placement window is started. The lists have to be filled before the dialog is built, because
 * it keeps references to them.
 */
#include "AddIn/3DStep/app/step_command.h"

#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/3DStep/dialog/stool_dialog.h"
#include "AddIn/3DStep/placement/stool_plot_dialog.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_command_start.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace step {

namespace {

constexpr wchar_t kMessageCaption[] = L"3DStep";

// The command ends after the message, shown with the error icon.
void Refuse(const wchar_t* message)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), message, kMessageCaption,
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// The folders and files (the steel unit's), the template's styles and the two size lists; false
// after a refusal.
bool GatherSteel()
{
    const SteelPathsFound found = Steel3D_FormSteelPaths();
    steel3d::SteelState& steel = steel3d::Steel3D_State();
    steel.mainSettingsFile = CAddinSettings().GetIniFile();
    // The first check that fails chooses the message and ends the command, so the user sees one
    // box even when several things are missing.
    if (!found.systemFolder) {
        Refuse(L"システムフォルダが取得出来ません。");
        return false;
    }
    if (!found.partsFolder) {
        Refuse(L"標準部品フォルダが取得出来ません。");
        return false;
    }
    if (!found.supportTemplate) {
        Refuse(L"鋼材カタログデータが見つかりません。");
        return false;
    }
    StepState& state = Step();
    if (!CollectTemplateStyles(steel.supportTemplate, state.templateStyles)) {
        Refuse(L"鋼材カタログデータの読込みに失敗しました。");
        return false;
    }
    // Built after the styles are collected, since a catalogue name enters a list only if the set
    // holds it.
    state.angleSizes = StoolSizeList(kAngleKind, state.templateStyles);
    state.squareTubeSizes = StoolSizeList(kSquareTubeKind, state.templateStyles);
    return true;
}

}  // namespace

void StepCommand()
{
    if (!GatherSteel())
        return;
    StepState& state = Step();
    const std::wstring& configIni = steel3d::Steel3D_State().configIni;
    state.params = ReadStoolParams(configIni);
    state.layers = ReadStoolLayers(configIni);
    const host::ScopedResourceModule ours(host::ThisModule());
    CStoolDlg dialog(state.params, state.angleSizes, state.squareTubeSizes);
    // On any other result state.params stays as read from the settings, because the dialog assigns
    // it just before ending with OK.
    if (dialog.RunModal() != host::kIdOk)
        return;
    (void)WriteStoolParams(configIni, state.params);  // a failed write is not reported
    // Set before the placement starts, so that kindName and params.kind agree from then on.
    state.kindName = state.params.kind == 0 ? kAngleKind : kSquareTubeKind;
    (void)steel3d::StartPlacement(&MakeStoolPlotWindow, kStepDragCommand);
}

}  // namespace step
