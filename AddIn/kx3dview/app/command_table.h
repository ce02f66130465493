// The add-in's commands, group "kx3dview": one table, the module's single registration point. A
// command is listed together with its body; the command map comes first in table order, the
// modal commands registered one by one at the end of the load follow it.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>

namespace kx3d {

inline constexpr wchar_t kCommandGroup[] = L"kx3dview";

// The frame's row; part kLateModal: registered after the main plug-in check, with the modal flag.
using CommandRow = kxaddin::CommandRow;
inline constexpr int kCommandMap = 0;
inline constexpr int kLateModal = 1;

std::span<const CommandRow> CommandRows();


}  // namespace kx3d
