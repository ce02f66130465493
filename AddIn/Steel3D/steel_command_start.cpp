#include "AddIn/Steel3D/steel_command_start.h"

#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"

#include <string>

bool Steel3D_BeginSteelCommand()
{
    const CAddinSettings settings;
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.systemFolder = settings.GetSystemFolder();
    const std::wstring partsFolder = settings.GetEnv(L"環境設定", L"標準部品");
    state.catalogueFolder = partsFolder + L"\\経路\\鋼材";
    state.supportTemplate = state.systemFolder + L"\\Custom\\ダクトサポート\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    state.configIni = state.systemFolder + L"\\KxConfig.ini";
    if (!host::dxf::DrawingFileToRead(host::PathArg(state.supportTemplate).Resolve())) {
        host::Print(L"\n鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。\n");
        return false;
    }
    state.mainSettingsFile = settings.GetIniFile();
    state.memberStyles.clear();
    (void)Steel3D_ReadMemberStyles();  // only its list is kept
    return true;
}
