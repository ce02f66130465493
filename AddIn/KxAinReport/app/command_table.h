// The add-in's eight commands, group "KXADDIN" shared with the suite's other add-ins: one table,
// the module's single registration point, each row with its global name (also the local name)
// and body. Every row has flag word 2, the pick-first selection.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace kxreport {

inline constexpr wchar_t kCommandGroup[] = L"KXADDIN";

using CommandRow = kxaddin::CommandRow;

std::span<const CommandRow> CommandRows();

}  // namespace kxreport
