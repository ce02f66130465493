// The stage plug-in's option in the main settings file: whether its members carry materials
// (key "STAGE_AECDBTRANS" of section "ｵﾌﾟｼｮﾝ").
#pragma once

#include <string>

namespace deck {

// Whether the option value turns member materials on: "ON" in any case, nothing else.
bool IsMemberMaterialsOn(const std::wstring& optionValue);
// 1 when the main settings file's option turns member materials on; 0 otherwise, a missing key
// or file included.
int ReadStageMemberMaterials(const std::wstring& mainSettingsFile);

}  // namespace deck
