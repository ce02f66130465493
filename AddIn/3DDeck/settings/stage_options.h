// The stage plug-in's option in the main settings file: whether its members carry materials
// (key "STAGE_AECDBTRANS" of section "ｵﾌﾟｼｮﾝ", read by the steel unit).
#pragma once

#include <string>

namespace deck {

// 1 when the main settings file's option turns member materials on; 0 otherwise, a missing key
// or file included.
int ReadStageMemberMaterials(const std::wstring& mainSettingsFile);

}  // namespace deck
