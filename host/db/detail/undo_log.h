// The undo history kept inside a database (undo_history.h): steps of saved object states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/db/coded_value.h"
#include "host/db/ids.h"

namespace host {
class DbObject;
}

namespace host::detail {

class DatabaseImpl;

// What undo puts back of a list owner besides its erased state; only list owners' entries
// have one, so that the many entries of added or changed objects stay small.
struct UndoListState {
    // A group's members as they were: a member's own entry does not hold its membership.
    std::optional<ObjectIdList> groupMembers;
    // A dictionary's entries as they were (the group dictionary loses the entry of a group
    // merged into another): the entry's object does not know its key.
    std::optional<std::vector<std::pair<std::wstring, ObjectId>>> dictionaryEntries;
    // A block's name as it was (a frame made under a staging name renamed over the old one):
    // the old block can only take its name back when the new one gives it up.
    std::optional<std::wstring> recordName;
};

struct UndoEntry {
    // The object as it was before the step changed it; null when the step added it.
    std::unique_ptr<DbObject> before;
    // The lists of a list owner (and a table record's name) as they were; null for any other
    // object.
    std::unique_ptr<UndoListState> lists;
    std::uint32_t slot = 0;
    bool wasErased = false;
    // Only the erased state comes back: objects that own lists of others (block records, tables,
    // dictionaries, groups) keep their lists, which the entries of their members restore.
    bool erasedStateOnly = false;
    // Whether undo must put back something this entry keeps besides the erased state.
    bool KeepsList() const { return lists != nullptr; }
};

// A header variable as it was before the step first set it; no value when it was not set.
struct HeaderVarEntry {
    std::wstring name;
    std::optional<CodedValue> before;
};

struct UndoStep {
    std::vector<UndoEntry> entries;
    // The slots the step has an entry for: undo puts back the state an entity had before the
    // step's first change of it, so its later changes in the step need no copy (a command that
    // draws a long route writes each part many times). Table records and list owners keep an
    // entry per change.
    std::unordered_set<std::uint32_t> keptSlots;
    std::vector<HeaderVarEntry> headerVars;
    bool marked = false;  // a mark was set where this step begins
    // What plug-ins changed in reply to an undo command (undo_history.h, BeginUndoFollowUp): no
    // step of the user's; taken back, and not kept for redo, before the next undo or redo.
    bool followUp = false;
    bool Empty() const { return entries.empty() && headerVars.empty(); }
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
    // An undo command typed at the prompt runs, its end told to the reactors: the changes go into
    // a follow-up step and leave the redo steps as they are.
    bool followingUp = false;
};

// Keeps object as it is now, before the first change of a write open. Does nothing while no
// step has begun, while undoing, or for an object that owns a list of other objects (a block,
// a table, a dictionary, a group): what is added to those is undone by erasing it.
void RecordUndoChange(DatabaseImpl& db, const DbObject& object);
// Notes that the object in slot was added in the current step.
void RecordUndoAdd(DatabaseImpl& db, std::uint32_t slot);
// Keeps the header variable (upper-case name) as it is now, before the step first sets it.
void RecordUndoHeaderVar(DatabaseImpl& db, std::wstring_view name);

}  // namespace host::detail
