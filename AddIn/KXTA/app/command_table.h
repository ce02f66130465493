// The add-in's sixteen commands in the groups "KXTAKX" and "KXTA" and its six LISP functions:
// the module's single registration point.
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace kxta {

inline constexpr wchar_t kGroupKx[] = L"KXTAKX";
inline constexpr wchar_t kGroupTa[] = L"KXTA";

struct CommandRow {
    const wchar_t* name;   // global and local name
    const wchar_t* group;
    host::CommandFlags flags;
    bool checkXref;        // the open-reference check runs first
    void (*run)();
};

struct LispRow {
    int code;              // the row number, from 1
    const wchar_t* name;
    void (*body)();
};

std::span<const CommandRow> CommandRows();
std::span<const LispRow> LispRows();

// Adds the sixteen commands; false at the first that cannot be added.
bool KxTa_RegisterCommands();
// Removes both command groups.
void KxTa_UnregisterCommands();

// For the drawing being loaded: defines codes 1 to 6, stopping at the first failure.
bool KxTa_DefineLispFunctions();
void KxTa_UndefineLispFunctions();
// Sets a void result and runs the body of the code being called; another code runs nothing.
void KxTa_InvokeLispFunction();

}  // namespace kxta
