// What the roads of the route continuation share within one call: the drag, the route's pieces,
// the palette and the rubber line as the entry steps found them. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct DuctLastPartComparison;
struct dragdata;
namespace host {
class Line;
}

namespace tarvo::duct {

struct DuctRouteState;

inline constexpr double kContinuePointTolerance = 0.5;

struct ContinueCall {
    dragdata* drag = nullptr;
    CDrag* dragObject = nullptr;
    host::ObjectIdList* pieces = nullptr;
    tarvo::duct::DuctPaletteModel* palette = nullptr;
    host::Line* rubber = nullptr;  // the last preview entity
    host::Point3d lineStart;
    host::Point3d lineEnd;
    int piecesAtEntry = 0;
    bool sectionDrawing = false;
};

// The update road with a located part, and without one.
int UpdateWithLocatedPart(ContinueCall& call);
int UpdateSegment(ContinueCall& call);
// The junction preview of a segment update (route_continue_preview.cpp): by the continuation
// case (the last piece's part kind; -1 none) and the comparison of the palette's values with
// the last piece, the preview kind the builder draws at the segment's start, then a new piece
// preview and rubber line from the segment's start to its end (call.rubber follows). baseMoved:
// this update moved the drag's base point to the segment's start.
void DrawSegmentPreview(ContinueCall& call, bool baseMoved, int continuationCase);
// The preview kind when the route continues from a straight piece: by the route state (offset
// in progress, side view, the RVM variant's level rule), the comparison with the piece, whether
// the base was moved or the first preview point lies at one of the piece's ends, and whether
// the piece carries a 3D record.
int ContinuedStraightPieceKind(const DuctRouteState& route,
                               const DuctLastPartComparison& compared, bool baseMoved, bool atEnd,
                               bool rise3d);
// The continuation case of a segment update: the last piece's part kind, or -1 for a route
// that follows a 3D rise, which only gets the straight-piece case (1) when the palette's shape
// changed, and not while the route is a lone level symbol it started from.
int SegmentContinuationCase(int partKind, bool rise3d, bool shapeChanged, bool loneStartSymbol);
// The accepted road (route_continue_accept.cpp).
int AcceptRoutePoint(ContinueCall& call);
// The first accepted point of a two-step offset (RiseActive 2; route_continue_offset.cpp). The
// palette's rise mode is m_nLevelChange (1 up, 2 down) and its rise start height
// m_strRiseHeight. The rise r is the change of the palette's centre height from the rise start
// height; without one it is the dragged length, and the centre height is raised or lowered by
// it (list 406 gets and shows the new FL). The drag's current point moves to r from the
// segment's start towards it, so that the run equals the rise.
void TakeFirstOffsetStep(ContinueCall& call);

// Clears the drag's locate state and switches the locate off.
void StopLocate(ContinueCall& call);
// The part's points on layer (the connection layer when null), as KxComn_GetConnectPoint gives
// them; empty when it cannot be read.
std::vector<host::Point3d> PartPointsOn(host::ObjectId part, const std::wstring* layer = nullptr);
// Field 0 of the part's KX_LINK record; -1 without one.
int LinkKindOfPart(host::ObjectId part);
bool SamePoint(const host::Point3d& a, const host::Point3d& b, double tolerance);

}  // namespace tarvo::duct
