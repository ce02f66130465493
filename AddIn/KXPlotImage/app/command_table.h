// The add-in's commands, group "KXPLOTIMAGE": one table, the module's single registration point,
// each row with its global and local name, flags and body.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace kxplot {

inline constexpr wchar_t kCommandGroup[] = L"KXPLOTIMAGE";

using CommandRow = kxaddin::CommandRow;

std::span<const CommandRow> CommandRows();

}  // namespace kxplot
