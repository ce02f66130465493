// An add-in's command table on the host's command stack: registered in table order, a row
// without its body standing in with one line, and taken back at unload row by row (a group
// other modules share keeps their rows).
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <string>
#include <vector>

namespace kxaddin {

// Adds every row in order; false at the first the stack refuses (the rows before it stay).
bool RegisterCommands(const AddInPolicy& policy);
// Removes the add-in's own rows, one by one, leaving every other module's rows of its groups.
void UnregisterCommands(const AddInPolicy& policy);

// The stand-in listing's lines: one per row still without its body.
std::vector<std::string> StandInLines(const AddInPolicy& policy);

}  // namespace kxaddin
