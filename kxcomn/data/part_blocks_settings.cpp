// Library-wide settings of the part-block and route functions.
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/db/database.h"

namespace kxcomn::detail {

PartBlockState& PartBlocks()
{
    // Created at the first call and shared from then on, so it is ready even for code that runs
    // during static initialization.
    static PartBlockState state;
    return state;
}

}  // namespace kxcomn::detail

// Non-zero makes FinishPlacing refresh the screen after each part. RecordPartName also chooses by
// it how the part name is written.
int gblComn_acedUpdateDisplay = 1;

using kxcomn::detail::PartBlocks;

extern "C" {

void KxComn_workDatabase(host::Database* db)
{
    PartBlocks().workDatabase = db;
}

host::Database* KxComn_getWorkDatabase()
{
    return kxcomn::route::WorkDatabase();
}

void KxComn_openErased(bool on)
{
    kxcomn::route::SetOpensErased(on);
}

void KxComn_setTolerance(double aboveOne, double otherwise)
{
    // A negative value leaves its tolerance as it was, so each can be set alone: (-1, 0.5) changes
    // just the second.
    if (aboveOne >= 0)
        PartBlocks().toleranceAboveOne = aboveOne;
    if (otherwise >= 0)
        PartBlocks().tolerance = otherwise;
}

void KxComn_getTolerance(double* aboveOne, double* otherwise)
{
    if (aboveOne != nullptr)
        *aboveOne = kxcomn::route::FirstTolerance();
    if (otherwise != nullptr)
        *otherwise = kxcomn::route::SecondTolerance();
}

void KxComn_SetScale(double scale)
{
    PartBlocks().globalScale = scale;
}

double KxComn_GetGlobalScale()
{
    return kxcomn::route::DrawingScale();
}

int KxComn_GetScale(double* scale)
{
    if (scale != nullptr)
        *scale = kxcomn::route::DrawingScale();
    return 0;
}

void KxComn_addObjIDs(host::ObjectIdList* ids)
{
    kxcomn::route::CollectAddedIds(ids);
}

}  // extern "C"
