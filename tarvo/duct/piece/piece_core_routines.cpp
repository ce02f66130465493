// The piece makers' routines for the layers below them.
#include "tarvo/duct/piece/piece_core_routines.h"

#include "tarvo/duct/core/piece_seams.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/piece/piece_rebuild.h"

#include "host/geom/point_vector.h"

host::ObjectId DuctCore_RootMergeKeep3D(host::ObjectId& newPiece, int stretch, host::ObjectId piece,
                                        host::Point3d& first, const host::Point3d& second,
                                        int mergeMode, int groupOption)
{
    newPiece = tarvo::duct::RootMergeKeep3D(&DuctCore_RebuildPieceFromLine, stretch, piece, first,
                                            second, mergeMode, groupOption);
    return newPiece;
}

namespace tarvo::duct {

void InstallCorePieceRedraw()
{
    SetRouteMarkRedrawRoutine(&ReplaceRouteMarkBlock);
}

}  // namespace tarvo::duct
