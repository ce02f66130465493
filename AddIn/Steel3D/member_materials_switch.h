// Whether the steel plug-ins' members carry render materials: key "STAGE_AECDBTRANS" of section
// "ｵﾌﾟｼｮﾝ" of the main settings file, read alike by the stage and the handrail.
#pragma once

#include <string>

// Whether the option value turns member materials on: "ON" in any case, nothing else.
bool Steel3D_IsMemberMaterialsOn(const std::wstring& optionValue);
// Whether the main settings file's option turns member materials on; false for a missing key or
// file.
bool Steel3D_ReadMemberMaterialsSwitch(const std::wstring& mainSettingsFile);
