// An add-in's command table on the host's command stack: registered in table order, a row
// without its body standing in with one line, and taken back at unload (its own groups whole,
// its rows of the main plug-in's group one by one).
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <string>
#include <vector>

namespace kxaddin {

// Adds every row in order; false at the first the stack refuses (the rows before it stay).
bool RegisterCommands(const AddInPolicy& policy);
// Removes the add-in's groups, and its own rows of "TESSAL", leaving the main plug-in's; with
// removesRowsOneByOne only its own rows of every group.
void UnregisterCommands(const AddInPolicy& policy);

// The stand-in listing's lines: one per row still without its body.
std::vector<std::string> StandInLines(const AddInPolicy& policy);

}  // namespace kxaddin
