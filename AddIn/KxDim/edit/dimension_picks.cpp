/*
 * Lets the host filter the selection to dimensions by entity type name (group code 0), then
 * narrows it to one kind by opening each.
 */
#include "AddIn/KxDim/edit/dimension_picks.h"

#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

namespace kxdim {

host::ObjectIdList PickRotatedDimensions()
{
    const host::CodedList filter{{0, std::wstring(L"DIMENSION")}};
    auto selection = host::SelectionSet::Select(L"", &filter);
    host::ObjectIdList kept;
    if (!selection)
        return kept;
    // "DIMENSION" covers aligned, angular and other kinds too; opening as RotatedDimension fails
    // for those.
    for (host::ObjectId id : selection->Ids())
        if (host::OpenForRead<host::RotatedDimension>(id))
            kept.push_back(id);
    return kept;
}

}  // namespace kxdim
