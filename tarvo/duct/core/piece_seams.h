// Routines of higher layers of the duct engine that core routines hand a drawn piece to: the
// route-mark block redraw of the piece makers, and the piece rebuild and the cut-end redraw of
// the reworks. Each layer registers its routines when the plug-in loads (InstallCorePieceRedraw,
// InstallCorePieceRebuild, InstallCorePieceEndRedraw); until then the entries below do nothing
// and answer -1. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

namespace host {
class Line;
}  // namespace host

namespace tarvo::duct {

// An "RTM" piece redrawn in its own block along axis, as ReplaceRouteMarkBlock (piece_rebuild.h).
using RouteMarkRedrawRoutine = int (*)(host::ObjectId piece, host::Line* axis, host::Point3d a,
                                       host::Point3d b, int flexibleArgument, double* length);
// A piece rebuilt with new sizes, height and points, as DuctCore_RebuildPiece (piece_refit.h).
using PieceRebuildRoutine = int (*)(host::ObjectId piece, const std::vector<host::Point3d>& points,
                                    const wchar_t* firstSize, const wchar_t* height,
                                    const wchar_t* secondSize);
// A piece's end redrawn toward its neighbour for the joint angle, as DuctCore_CutPieceEndAtFitting
// (cut_piece_redraw.h).
using PieceEndRedrawRoutine = void (*)(host::ObjectId piece, host::ObjectId neighbour,
                                       double angleDeg);
// Both ends redrawn toward their neighbours (null: none at that end), as CutPieceEndsAtNeighbours
// (cut_piece_redraw.h).
using PieceEndsRedrawRoutine = void (*)(host::ObjectId piece, host::ObjectId first,
                                        host::ObjectId second, double firstDeg, double secondDeg);

// Registers the routine (null takes it back).
void SetRouteMarkRedrawRoutine(RouteMarkRedrawRoutine routine);
void SetPieceRebuildRoutine(PieceRebuildRoutine routine);
void SetPieceEndRedrawRoutines(PieceEndRedrawRoutine oneEnd, PieceEndsRedrawRoutine bothEnds);

// The registered routine with these arguments; -1 when none is registered.
int RedrawRouteMarkPiece(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
                         int flexibleArgument, double* length);
int RebuildDrawnPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                      const wchar_t* firstSize, const wchar_t* height, const wchar_t* secondSize);
// 0 once handed over.
int RedrawPieceEndToward(host::ObjectId piece, host::ObjectId neighbour, double angleDeg);
int RedrawPieceEndsToward(host::ObjectId piece, host::ObjectId first, host::ObjectId second,
                          double firstDeg, double secondDeg);

}  // namespace tarvo::duct
