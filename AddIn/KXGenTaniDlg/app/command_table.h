// The add-in's commands, group "KXGENTANI": one table, the module's single registration point.
// Seven commands always; the customer variant's three only when section CUSTOM, key CUSTOMNAME of
// the main settings file equals the customer's name of the string table.
#pragma once

#include <span>
#include <string>

namespace gentani {

inline constexpr wchar_t kCommandGroup[] = L"KXGENTANI";

struct CommandRow {
    const wchar_t* name;  // global and local name
    void (*run)();
    bool customerOnly;
};

std::span<const CommandRow> CommandRows();

// Registers the rows of the customer variant (customer) or the others, in table order, modal and
// without further flags; false at the first that cannot be added.
bool RegisterCommands(bool customer);
// Removes the whole group.
void UnregisterCommands();
// Whether CUSTOMNAME of the main settings file (empty name: none) names the customer.
bool IsCustomerVariant(const std::wstring& settingsFile);

}  // namespace gentani
