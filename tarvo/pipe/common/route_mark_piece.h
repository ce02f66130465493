// A new pipe route piece between given points, made from an existing one or from a material and
// size: a route-mark piece drawn from the material's route table for a double-line piece, a plain
// route-line block with its size and height notes for a single-line one. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The piece between points (line start, line end and, when given, the two length points; two
// points serve as both) with the source's material, its KX_LINK and KX_ATTR, S120 the size and
// S304 the length between the length points rounded to a whole number. size and height (may be
// null) replace the source's S120 and S401. The points are consumed. 0 and *newId (may be null);
// -1 with fewer than two points, a source that cannot be read, a size missing from the
// material's route table or a drawing that cannot be inserted (nothing is added then).
int PipeComn_MakeRouteMarkPiece(host::ObjectId source, std::vector<host::Point3d> points,
                                host::ObjectId* newId, const wchar_t* size = nullptr,
                                const wchar_t* height = nullptr);

namespace tarvo::pipe {

// What a new straight piece is drawn with.
struct PieceDrawing {
    bool doubleLine = false;  // a route-mark piece of the material's drawing, else a route line
    std::wstring material;
    std::wstring size;
    std::wstring height;
    int code = -1;                           // height reference of the notes (0 top, 2 bottom)
    const host::ObjectId* source = nullptr;  // decides the size notation; null: the new piece
};

// A new piece along the four points (line start, line end, first and second length point) with
// its size and height notes: double-line, the route-mark block of the size's drawing in the
// material's route table refitted to the points; else a route-line block. 0 with newId; -1 when
// the size is empty or has no row, or the drawing or the block cannot be made (nothing is added).
int MakePieceBetween(const PieceDrawing& drawing, const std::vector<host::Point3d>& points,
                     host::ObjectId& newId);

}  // namespace tarvo::pipe
