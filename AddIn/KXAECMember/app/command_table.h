// The steel-member plug-in's six commands in the group "KXAECMEMBER": the module's one
// registration point, and the stand-in lines of any command whose body is not built.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>
#include <string>
#include <vector>

namespace aecmember {

inline constexpr wchar_t kMemberGroup[] = L"KXAECMEMBER";

std::span<const kxaddin::CommandRow> MemberCommandRows();
// Adds the six commands in table order; false at the first the host refuses.
bool RegisterMemberCommands();
// Removes each command of the table by group and name.
void UnregisterMemberCommands();
// One line per command that stands in, with the work that fills it.
std::vector<std::string> MemberStandInLines();

}  // namespace aecmember
