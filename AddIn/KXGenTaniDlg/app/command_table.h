// The add-in's commands, group "KXGENTANI": one table, the module's single registration point.
// Seven commands always; the customer variant's three only when section CUSTOM, key CUSTOMNAME of
// the main settings file equals the customer's name of the string table.
#pragma once

#include "AddIn/shared/command_rows.h"

#include <span>
#include <string>

namespace gentani {

inline constexpr wchar_t kCommandGroup[] = L"KXGENTANI";

// The frame's row: modal, in part kCustomerRows for the customer variant, else kCommonRows.
using CommandRow = kxaddin::CommandRow;
inline constexpr int kCommonRows = 0;
inline constexpr int kCustomerRows = 1;

std::span<const CommandRow> CommandRows();

// Registers the rows of the customer variant (customer) or the others, in table order, modal and
// without further flags; false at the first that cannot be added.
bool RegisterCommands(bool customer);
// Removes the table's commands from the group.
void UnregisterCommands();
// Whether CUSTOMNAME of the main settings file (empty name: none) names the customer.
bool IsCustomerVariant(const std::wstring& settingsFile);

}  // namespace gentani
