// One stored flexible-duct fitting regenerated as the stored-fitting regeneration does it: the
// engine's current parameter list takes the reference's KX_DUCTPARA list, the fitting's redraw
// function runs in place, and the list it leaves goes back onto the reference. Shared by the
// regeneration job's test plug-in, its tests and the benchmark.
#pragma once

#include "kregen_stored_selectors.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"

#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <string_view>

namespace tarvo::testing {

// The row of the fitting whose definition is named block; null when it has no redraw function.
inline const StoredSelector* StoredSelectorFor(std::wstring_view block)
{
    for (const StoredSelector& row : StoredSelectors()) {
        if (block == row.block)
            return &row;
    }
    return nullptr;
}

// The redraw function's result; -1 when the reference cannot be opened for write. The list is
// stored back only when the redraw succeeded.
inline int RegenerateStoredFitting(host::ObjectId reference, const StoredSelector& row)
{
    host::StringList list;
    (void)duct::ReadDuctParaRecord(reference, list);
    duct::flex::CurrentParaList() = list;
    int result = -1;
    {
        auto entity = host::OpenForWrite<host::Entity>(reference);
        if (!entity)
            return -1;
        const auto* placed = host::Cast<host::BlockReference>(&*entity);
        const host::Point3d at = placed != nullptr ? placed->Position() : host::Point3d();
        result = row.redraw(&*entity, at);
    }
    if (result == 0)
        (void)duct::StoreDuctParaRecord(reference, duct::flex::CurrentParaList());
    return result;
}

}  // namespace tarvo::testing
