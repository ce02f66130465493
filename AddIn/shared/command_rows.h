// A command table given row by row with the host's own flags, for the add-ins whose commands are
// not product flag words of the frame's record: registered in table order, and taken back row by
// row at unload (other commands of the same groups stay).
#pragma once

#include "host/editor/command_stack.h"

#include <span>

namespace kxaddin {

struct CommandRow {
    const wchar_t* group;
    const wchar_t* name;  // global name, and the local one unless localName is given
    host::CommandFlags flags;
    void (*run)();
    const char* owner = nullptr;         // the work that fills a stand-in; null: a command's body
    unsigned line = 0;                   // where a stand-in's row stands in its table's file
    const wchar_t* localName = nullptr;  // null: the global name
    int part = 0;  // for an add-in that registers its rows in parts: the part the row is in
};

// Adds every row in order, by its global and local name; false at the first the stack refuses
// (the rows before it stay).
bool AddCommandRows(std::span<const CommandRow> rows);
// The same for the rows of one part only.
bool AddCommandRows(std::span<const CommandRow> rows, int part);
// Removes each row's command by its group and name.
void RemoveCommandRows(std::span<const CommandRow> rows);

}  // namespace kxaddin
