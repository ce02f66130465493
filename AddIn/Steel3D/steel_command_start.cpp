/*
 * Refills the shared steel state each time a command starts: first the folder and file paths, then
 * the main settings file and the list of member styles. The second function runs the first and
 * goes further only when the support template resolves to a readable drawing.
 */
#include "AddIn/Steel3D/steel_command_start.h"

#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"

#include <string>

SteelPathsFound Steel3D_FormSteelPaths()
{
    const CAddinSettings settings;
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.systemFolder = settings.GetSystemFolder();
    const std::wstring partsFolder = settings.GetEnv(L"環境設定", L"標準部品");
    state.catalogueFolder = partsFolder + L"\\経路\\鋼材";
    state.supportTemplate = state.systemFolder + L"\\Custom\\ダクトサポート\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    state.configIni = state.systemFolder + L"\\KxConfig.ini";
    SteelPathsFound found;
    found.systemFolder = !state.systemFolder.empty();
    found.partsFolder = !partsFolder.empty();
    found.supportTemplate =
        host::dxf::DrawingFileToRead(host::PathArg(state.supportTemplate).Resolve()).has_value();
    return found;
}

bool Steel3D_BeginSteelCommand()
{
    // On failure the paths have already been replaced, while the settings file and the style list
    // still hold their earlier values.
    if (!Steel3D_FormSteelPaths().supportTemplate) {
        host::Print(L"\n鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。\n");
        return false;
    }
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.mainSettingsFile = CAddinSettings().GetIniFile();
    // Emptied before the read, whose result is ignored, so the command goes on even without style
    // names.
    state.memberStyles.clear();
    (void)Steel3D_ReadMemberStyles();  // only its list is kept
    return true;
}
