// What every flexible-duct preview piece updater reads first: the palette's values, the drag's
// pieces and the geometry of the start object. Only the updaters include it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CDrag;
class CKDuctView;
struct dragdata;
namespace host {
class Entity;
class Line;
}  // namespace host

namespace tarvo::flexduct::preview {

struct UpdaterFrame {
    CDrag* drag = nullptr;
    host::Point3d current;  // the drag record's current point
    host::Point3d s;        // where the run leaves the start object
    host::Point3d e;        // the cursor
    int fullLength = 0;
    int dragMode = 0;
    int typeValue = 0;
    int branchStyle = 0;
    int centreHeight = 0;  // the palette's FL
    int whisker = 0;  // the snapshot's second drag-mode slot: always 0
};

// False when the drag or the rubber band is missing: the updater then leaves the preview alone.
bool ReadFrame(dragdata* drag, const CKDuctView& palette, const host::Line* band,
               UpdaterFrame& frame);

// A route piece's axis: its ends A and B, the far end F from S and the whole-degree route and
// drag directions. False when the start object is no route piece.
struct RouteAxis {
    host::Point3d a;
    host::Point3d b;
    host::Point3d far;
    double routeDeg = 0.0;
    double dragDeg = 0.0;
};
bool ReadRouteAxis(host::ObjectId piece, const UpdaterFrame& frame, RouteAxis& axis);

// Whole degrees in [0, 360) of the direction from one point to another, rounded half up.
double WholeDegrees(const host::Point3d& from, const host::Point3d& to);
// True when the two whole-degree directions are equal or opposite.
bool AlongOrOpposite(double aDeg, double bDeg);

// The connection points of a preview piece or of a placed part (connection layer); empty when
// none can be read.
std::vector<host::Point3d> PieceConnectPoints(CDrag& drag, int index);
std::vector<host::Point3d> PartConnectPoints(host::ObjectId part);

// Flexible ducts are round: the regenerators' shape flag.
inline constexpr int kRoundShape = 0;

// Piece 0 re-formed as a branch (arms arm1, arm2, arm3 about centre), an elbow (arm1 and arm2
// about the corner) or a cross (the three arms and a fourth); the branch and the elbow write
// their table name into the piece's text. Each gives the exit point of its last arm.
host::Point3d ReformTeePiece(const UpdaterFrame& frame, const host::Point3d& arm1,
                             const host::Point3d& centre, const host::Point3d& arm2,
                             const host::Point3d& arm3);
host::Point3d ReformElbowPiece(const UpdaterFrame& frame, const host::Point3d& arm1,
                               const host::Point3d& corner, const host::Point3d& arm2);
host::Point3d ReformCrossPiece(const UpdaterFrame& frame, const host::Point3d (&arms)[3],
                               const host::Point3d& centre, const host::Point3d& arm4);

// The incline pair at corner, pieces first and first + 1: the first by the up form when flag is
// set, else by the down form, the second by the other; with the flag set the up form points back
// (towards back), the down form forward; clear, the reverse.
void ReformInclinePair(const UpdaterFrame& frame, int first, const host::Point3d& back,
                       const host::Point3d& corner, const host::Point3d& forward, int flag,
                       int rebuild, int material, int bendClass);

// Selects the parameter list the next regeneration fills.
void SetListKind(int index);
// Writes a table name into the piece's text; nothing for an empty name.
void SetPieceTable(CDrag& drag, int index, const std::wstring& name);

}  // namespace tarvo::flexduct::preview
