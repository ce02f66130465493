// Fittings where pipe routes cross (KX_SPPIPE_CONNECT): a cross at a crossing of one height, a
// tee going down or up on each route with a riser piece between them at a crossing of two
// heights; routes of different sizes get a reducing fitting when the library has one, else an
// equal one with reducers at its ports. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

class CPipeRoot;

namespace tarvo::pipe {

// One fitting part to place at a point of a route piece.
struct PipePartPlacement {
    host::Point3d point;
    std::wstring designation;  // the port sizes joined with "x"
    std::wstring view;         // field 5 of its KX_LINK
    std::wstring kind;         // the part table: "T", "X", "S"
    std::wstring prefix;       // of its block name
    double rotationDegrees = 0;
    std::wstring height;       // S401; empty: the piece's
    bool placeOnly = false;    // no turn along the piece, no split, no hidden lines
};

// Where the axes of two pieces cross, both bounded; none when they do not.
std::optional<host::Point3d> AxisCrossing(host::ObjectId a, host::ObjectId b);
// Whether a crossing of pieces whose directions (degrees) are these is joined: at one height
// only a right-angled one (within 0.5 degree), at two heights always.
bool JoinsCrossing(double directionA, double directionB, bool sameHeight);
// The single-line part scale for the global scale g: drawing scale x g / 100, g counting 1.25
// times from 30 to below 100 and 0.8 times below 1 or from 200 on.
double SingleLinePartScale(double drawingScale, double globalScale);

// The part placed at the piece: 0 placed (newId gets it; ids the pieces that replace the piece);
// else not placed.
int PlacePartDxf(const CPipeRoot& root, host::ObjectId piece, const PipePartPlacement& request,
                 host::ObjectIdList& ids, host::ObjectId& newId);
// A boss tee for a double-line route of two sizes whose main size reaches the boss threshold:
// its drawing "<folder><sizes>-<view>.dwg", generated once from the outer diameters and the boss
// table by the parametric view builder (its dimensions recorded in the part's parameter table)
// when missing. 1 not applicable or not generated (no threshold, table or builder), -1 a size
// missing from the material table, else as PlacePartDxf.
int PlaceBossTee(const CPipeRoot& root, host::ObjectId piece, const PipePartPlacement& request,
                 host::ObjectIdList& ids, host::ObjectId& newId);
// The fitting(s) where the two pieces cross at the point; idsA and idsB get the pieces that
// replace them. 0.
int MakeCrossFitting(CPipeRoot& root, host::ObjectId pieceA, host::ObjectId pieceB,
                     const host::Point3d& point, host::ObjectIdList& idsA,
                     host::ObjectIdList& idsB);
// The main piece joined with every candidate crossing it; candidates also receive the new pieces
// of the crossing routes.
void ConnectCrossingRoutes(CPipeRoot& root, host::ObjectId main, host::ObjectIdList& candidates);

}  // namespace tarvo::pipe

// KX_SPPIPE_CONNECT.
void PipeComn_ConnectCrossingPipes();
