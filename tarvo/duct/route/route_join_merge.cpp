// The joint's preview of a join to a straight piece off the route's line.
#include "tarvo/duct/route/route_join_merge.h"

#include "tarvo/duct/route/route_continue_steps.h"

#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/fitting/route_join_piece.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

int PreviewStraightPieceJoin(ContinueCall& call, host::ObjectId last, host::ObjectId located)
{
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;

    route.RouteEndJoin = 1;
    // The joint sits at the segment's end; the join gives the far ends of its legs (the piece's
    // end away from the joint and the segment's start, or for a piece met between its ends
    // both its ends and the segment's start). Without a piece to meet nothing is drawn.
    const host::Point3d joint = call.lineEnd;
    int kind = 0;
    host::Point3d first = joint;
    host::Point3d second = joint;
    host::Point3d third;
    int heightDiffers = 0;
    (void)DuctCore_DragJoinRoutePiece(call.drag, pieces, call.palette, 0, kind, joint, first,
                                      second, third, 0, heightDiffers);
    if (call.dragObject != nullptr && !(first.IsEqualTo(joint) && second.IsEqualTo(joint)))
        (void)DuctCore_DrawRoutePreview(kind, call.dragObject, joint, first, second, third, {},
                                        call.palette);

    // The located piece joins the list as a member of the route, not as its end.
    pieces.push_back(located);

    route.JoinedPiece = located;
    KxceComn_GetAttValue(route.JoinedSizes[0], L"S120", nullptr, kind == 5 ? last : located);
    KxceComn_GetAttValue(route.JoinedSizes[1], L"S121", nullptr, located);
    KxceComn_GetAttValue(route.JoinedSizes[2], L"S122", nullptr, located);
    if (route.RectangularShape == 0 && call.sectionDrawing)
        route.SizeDiffers = host::WtoF(route.JoinedSizes[0]) != route.PieceDiameter ? 1 : 0;
    route.JoinedPreviewKind = kind;
    return kind;
}

}  // namespace tarvo::duct
