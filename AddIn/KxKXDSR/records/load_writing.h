// Writing the control-panel list into the drawing: the load symbol, name and capacity into each
// piece of equipment's KX_ATTR items (S001, SNAM, S206), the wiring grade (S002) into
// every route piece linked to it. Only items a record has are changed; none is added.
#pragma once

#include "AddIn/KxKXDSR/records/load_row.h"
#include "AddIn/KxKXDSR/records/part_queries.h"

#include "host/db/ids.h"

#include <functional>
#include <string_view>
#include <vector>

namespace kxdsr {

// The equipment to write: with picking, the block references the user selects (in selection
// order); when the selection is cancelled or empty, or without picking, every block reference of
// model space. Only those whose link kind is 0 stay. False when none is left.
bool FindEquipment(bool picking, const PartQueries& queries, host::ObjectIdList& equipment);

// Sets the value (second field) of every KX_ATTR item whose trimmed ID equals id exactly; the
// changed items are joined again from their trimmed fields, the others kept as they were. The
// record is written back in every case; false when the object cannot be opened or written.
bool SetAttributeValue(host::ObjectId object, std::wstring_view id, std::wstring_view value);

// The route pieces linked to a piece of equipment, each once, walked through the main plug-in's
// link query (a ring of pieces is walked once around).
class cKXDSR_ComFunc {
public:
    explicit cKXDSR_ComFunc(PartQueries queries) : m_queries(std::move(queries)) {}
    virtual ~cKXDSR_ComFunc();

    // Collects the objects linked to current that are not equipment, not previous and not yet
    // collected, walking on from each. False when an id is null or the query cannot be made.
    virtual bool CollectLinked(host::ObjectId previous, host::ObjectId current);

    // Empties the list and walks from the equipment; CollectLinked's answer.
    bool WalkFrom(host::ObjectId equipment);
    const host::ObjectIdList& Collected() const { return m_collected; }

private:
    PartQueries m_queries;
    host::ObjectIdList m_collected;
};

// KX_DSR_LINKALLSET: each row into every piece of equipment whose S001 (trimmed) equals the row's
// symbol (trimmed, case-sensitive); a later row of the same symbol wins. The number of pieces of
// equipment written.
int ApplyRowsToAll(const std::vector<LoadRow>& rows, const PartQueries& queries);

// What KX_DSR_LINKSET does after a piece of equipment was written and walked: places or updates
// its note with the symbol.
using NotePlacer = std::function<void(host::ObjectId equipment, const std::wstring& symbol)>;

// KX_DSR_LINKSET: the row into the picked equipment (all of it without a pick); the number of
// pieces of equipment written.
int ApplyRowToPicked(const LoadRow& row, const PartQueries& queries, const NotePlacer& placeNote);

}  // namespace kxdsr
