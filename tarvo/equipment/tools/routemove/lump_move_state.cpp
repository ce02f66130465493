// The module-wide record of the lump move.
#include "tarvo/equipment/tools/routemove/lump_move_state.h"

namespace tarvo::equipment {

LumpMoveRun& CurrentLumpMove()
{
    static LumpMoveRun run;
    return run;
}

host::ObjectId& HandedWiringFitting()
{
    static host::ObjectId handed;
    return handed;
}

}  // namespace tarvo::equipment
