// The marked pipe route-mark rebuild.
#include "tarvo/app/route_redraw_calls.h"

#include "tarvo/pipe/common/piece_replace.h"

// Hands its arguments on unchanged and returns the called rebuild's result, so marked route marks
// need no separate drawing path.
int PipeComn_rootReplaceBlockSM(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& length1,
                                const host::Point3d& length2)
{
    return PipeComn_rootReplaceBlock(piece, start, end, length1, length2);
}
