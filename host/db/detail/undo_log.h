// The undo history kept inside a database (undo_history.h): steps of saved object states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/db/ids.h"

namespace host {
class DbObject;
}

namespace host::detail {

class DatabaseImpl;

struct UndoEntry {
    std::uint32_t slot = 0;
    // The object as it was before the step changed it; null when the step added it.
    std::unique_ptr<DbObject> before;
    bool wasErased = false;
    // Only the erased state comes back: objects that own lists of others (block records, tables,
    // dictionaries, groups) keep their lists, which the entries of their members restore.
    bool erasedStateOnly = false;
    // A group's members as they were: a member's own entry does not hold its membership.
    std::optional<ObjectIdList> groupMembers;
};

struct UndoStep {
    std::vector<UndoEntry> entries;
    bool marked = false;  // a mark was set where this step begins
};

struct UndoLog {
    std::vector<UndoStep> steps;
    // What undo took back, as steps that put it back again, last undone last; redoBatches
    // counts the steps of each undo command, so that REDO takes back one whole UNDO. Any new
    // change drops them.
    std::vector<UndoStep> redoSteps;
    std::vector<std::size_t> redoBatches;
    int groupDepth = 0;
    bool restoring = false;  // undoing: the changes it makes are not kept
};

// Keeps object as it is now, before the first change of a write open. Does nothing while no
// step has begun, while undoing, or for an object that owns a list of other objects (a block,
// a table, a dictionary, a group): what is added to those is undone by erasing it.
void RecordUndoChange(DatabaseImpl& db, const DbObject& object);
// Notes that the object in slot was added in the current step.
void RecordUndoAdd(DatabaseImpl& db, std::uint32_t slot);

}  // namespace host::detail
