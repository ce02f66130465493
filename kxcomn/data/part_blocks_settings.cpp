// Library-wide settings of the part-block and route functions.
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"

namespace kxcomn::detail {

PartBlockState& PartBlocks()
{
    static PartBlockState state;
    return state;
}

}  // namespace kxcomn::detail

int gblComn_acedUpdateDisplay = 1;

using kxcomn::detail::PartBlocks;

extern "C" {

void KxComn_workDatabase(host::Database* db)
{
    PartBlocks().workDatabase = db;
}

host::Database* KxComn_getWorkDatabase()
{
    host::Database* db = PartBlocks().workDatabase;
    return db != nullptr ? db : host::WorkingDatabase();
}

void KxComn_openErased(bool on)
{
    PartBlocks().openErased = on;
}

void KxComn_setTolerance(double aboveOne, double otherwise)
{
    if (aboveOne >= 0)
        PartBlocks().toleranceAboveOne = aboveOne;
    if (otherwise >= 0)
        PartBlocks().tolerance = otherwise;
}

void KxComn_getTolerance(double* aboveOne, double* otherwise)
{
    if (aboveOne != nullptr)
        *aboveOne = PartBlocks().toleranceAboveOne;
    if (otherwise != nullptr)
        *otherwise = PartBlocks().tolerance;
}

void KxComn_SetScale(double scale)
{
    PartBlocks().globalScale = scale;
}

double KxComn_GetGlobalScale()
{
    return PartBlocks().globalScale;
}

int KxComn_GetScale(double* scale)
{
    if (scale != nullptr)
        *scale = PartBlocks().globalScale;
    return 0;
}

void KxComn_addObjIDs(host::ObjectIdList* ids)
{
    PartBlocks().collecting = ids;
}

}  // extern "C"
