/*
 * Keeps the single take-off record in a function-local static built on first use; a reset frees
 * the tree before overwriting its root pointer.
 */
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "AddIn/KxAinReport/takeoff/item_tree.h"

namespace kxreport {

TakeOffWorkRecord& TakeOffWork()
{
    static TakeOffWorkRecord record;
    return record;
}

const TableRows& DefinitionRows(DefinitionTable table)
{
    return TakeOffWork().tables[static_cast<std::size_t>(table)];
}

void ResetTakeOffWork()
{
    FreeItemTree();
    TakeOffWork() = TakeOffWorkRecord{};
}

}  // namespace kxreport
