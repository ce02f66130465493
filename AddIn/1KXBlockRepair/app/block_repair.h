// KXREPAIR: the members of the block definitions that the drawing's program block references
// use are moved from the layers the repair lists name onto the program's standard layers, which
// are created when missing. Main thread only.
#pragma once

#include "AddIn/1KXBlockRepair/app/repair_lists.h"

#include <string>

namespace kxblockrepair {

// What a run did: failed (no program block reference, or a definition that cannot be opened)
// or how many entities moved onto one of the five counted layers.
struct RepairOutcome {
    bool failed = false;
    int repaired = 0;
};

// Repairs the definitions of every program block reference (INSERT with data of KX_LINK) of
// the working drawing, in selection order. A definition shared by several references is walked
// once per reference. Entities that cannot be opened for write stay as they are.
RepairOutcome RepairProgramBlocks(const RepairLists& lists);

// The closing message of a run.
std::wstring RepairMessage(const RepairOutcome& outcome);

// The command: the lists from KXBLKREP.ini beside the module, the repair, one message box.
void KxRepair_Command();

}  // namespace kxblockrepair
