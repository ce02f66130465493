// The add-in's sixteen commands in the groups "KXTAKX" and "KXTA" and its six LISP functions:
// the module's single registration point.
#pragma once

#include "AddIn/shared/command_rows.h"

#include "host/editor/command_stack.h"

#include <span>

namespace kxta {

inline constexpr wchar_t kGroupKx[] = L"KXTAKX";
inline constexpr wchar_t kGroupTa[] = L"KXTA";

struct LispRow {
    int code;              // the row number, from 1
    const wchar_t* name;
    void (*body)();
};

// The commands in the frame's rows; which of them run the open-reference check first is their
// bodies' choice (command_bodies.h).
std::span<const kxaddin::CommandRow> CommandRows();
std::span<const LispRow> LispRows();

// Adds the sixteen commands; false at the first that cannot be added.
bool KxTa_RegisterCommands();
// Removes the sixteen commands (others of the two groups stay).
void KxTa_UnregisterCommands();

// For the drawing being loaded: defines codes 1 to 6, stopping at the first failure.
bool KxTa_DefineLispFunctions();
void KxTa_UndefineLispFunctions();
// Sets a void result and runs the body of the code being called; another code runs nothing.
void KxTa_InvokeLispFunction();

}  // namespace kxta
