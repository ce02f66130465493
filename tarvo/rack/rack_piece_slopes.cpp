// The slope attribute of rack pieces: the riser slope of the route queries under the engine's
// older name.
#include "tarvo/rack/rack_piece_slopes.h"

#include "tarvo/rack/rack_route_queries.h"

namespace tarvo::rack {

int UpdateRackPieceSlopes(const host::ObjectIdList& pieces)
{
    return WriteRiserSlopes(pieces);
}

}  // namespace tarvo::rack
