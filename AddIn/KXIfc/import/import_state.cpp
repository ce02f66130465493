/*
 * Holds the import's shared lists in one static object and empties them by assigning a fresh state
 * over it.
 */
#include "AddIn/KXIfc/import/import_state.h"

namespace kxifc {

ImportState& ImportLists()
{
    static ImportState state;
    return state;
}

void ResetImportState()
{
    ImportLists() = ImportState{};
}

}  // namespace kxifc
