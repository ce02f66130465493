// The add-in's seventeen commands in the group "WIRETOOL": the module's single registration
// point. Every command here is transparent and uses the pick set (flags 3).
#pragma once

#include "host/editor/command_stack.h"

#include <span>
#include <string>

namespace wiremark {

inline constexpr wchar_t kCommandGroup[] = L"WIRETOOL";

struct CommandRow {
    const wchar_t* globalName;
    const wchar_t* localName;
    const char* owner;  // who fills the body of a row that still runs the stand-in body
    void (*run)();      // the command's body; null: the stand-in body
};

std::span<const CommandRow> CommandRows();

// Adds the seventeen commands; false at the first that cannot be added.
bool RegisterCommands();
// Removes the group "WIRETOOL" and nothing else.
void UnregisterCommands();

// What a command without its body yet prints: "<name> is not available yet".
std::wstring NotAvailableLine(const wchar_t* globalName);

}  // namespace wiremark
