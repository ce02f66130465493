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

// Whether CUSTOMNAME of the main settings file (empty name: none) names the customer.
bool IsCustomerVariant(const std::wstring& settingsFile);

}  // namespace gentani
