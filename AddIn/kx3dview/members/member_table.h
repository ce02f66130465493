// The member table as the conversion of a whole drawing reads it: the file that key "ﾌﾟﾛｷｼ" of
// section "環境設定" names in the system folder, "|" between the fields. A classifier row ("GKD")
// needs its module and export, a builder row ("Girder", "Column") its module and two exports: a
// shorter one is named by file and line in the log and left out.
#pragma once

#include "AddIn/kx3dview/members/member_exports.h"

#include <optional>
#include <string>

namespace kx3d::members {

inline constexpr wchar_t kClassifierRow[] = L"GKD";

// The classifier a "GKD" row names: 0 on success with the member type and kind.
using ClassifierExport = int (*)(host::ObjectId member, int* memberType, int* memberKind);

// The table's rows; nullopt when the file cannot be read.
std::optional<MemberTable> ReadMemberTable(const std::wstring& path);
// The member table's path from the main settings (system folder, "\", the "ﾌﾟﾛｷｼ" file); nullopt
// when the main plug-in or its KXAddinGetConfigData is missing or a key is unset.
std::optional<std::wstring> MemberTablePath();

}  // namespace kx3d::members
