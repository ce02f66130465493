// The move set of the equipment move along a route: the equipment and the symbols that move with
// it whole, and the route pieces that are shifted or stretched, found by walking out from the
// equipment's connection points; and the direction tests of the move. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// An end of a route piece not attached to a moved part.
inline constexpr int kNoMoveLink = 0xffff;

// Which moved part (index in the set's part list) and which of its connection points (0-based)
// an end of a route piece hangs on; side 0 for the piece's first end, 1 for its second.
struct MoveLink {
    int record = kNoMoveLink;
    int point = kNoMoveLink;
    int side = kNoMoveLink;
    bool IsSet() const { return record != kNoMoveLink; }
};

// A part shifted as a whole: the equipment (kind 0, chain -1, always first) or a symbol (kind 2).
struct MovedPartRecord {
    int chain = -1;  // the equipment's connection point the walk that reached it started from
    int serial = 0;
    int kind = 0;
    host::ObjectId part;
    int pointCount = 0;
    std::vector<host::Point3d> points;        // read again once the part has moved
    std::vector<host::Point3d> pointsBefore;  // as read when the record was made
    host::Point3d offset;                     // insertion point minus the equipment's, z 0
};

inline constexpr int kPieceShifted = 1;    // runs across the move: shifted whole
inline constexpr int kPieceStretched = 2;  // runs along the move: one end follows

struct MovedPieceRecord {
    int chain = -1;
    int serial = 0;
    int mode = kPieceShifted;
    host::ObjectId piece;
    host::Point3d point0, point1;  // its first two connection points (origin when missing)
    int nearEnd = 0;               // stretched: 1 point0, 2 point1 hangs on the moved part
    MoveLink linkA, linkB;         // of its first and second ends
    host::Point3d offset;          // a stretched piece beyond a symbol: insertion point minus
                                   // the equipment's
};

struct EquipmentMoveSet {
    std::vector<MovedPartRecord> parts;
    std::vector<MovedPieceRecord> pieces;
    int nextSerial = 0;  // one count for both lists
};

// The direction and offset of the current move; they live while the plug-in is loaded.
struct EquipmentMoveValues {
    double directionDeg = 0.0;
    host::Point3d offset;  // z always 0
};
EquipmentMoveValues& EquipmentMove();
void ResetEquipmentRouteMove();

// An angle rounded half up to whole degrees and brought into [0, 360).
int WholeDegrees(double angleDeg);
// Whether a piece of this direction runs along the move direction (either way round).
bool RunsAlongMove(double pieceDeg, double moveDeg);

// Builds the set from the equipment's connection points over the members of the groups. 0; -1
// when the equipment has no connection points or a walk refused the move (its message printed).
int BuildEquipmentMoveSet(host::ObjectId equipment, const host::ObjectIdList& groups,
                          EquipmentMoveSet& set);

// One step of the build: the route piece reached at arrival from moved part hangRecord's
// connection point hangPoint (walk mode 0 from the equipment, 2 from a symbol). 0, or -1 after
// printing why the move is refused.
int WalkMovedRoute(int walkMode, host::ObjectId piece, double pieceDeg,
                   const host::Point3d& arrival, int chain, int hangRecord, int hangPoint,
                   const host::ObjectIdList& candidates, const host::Point3d& equipmentOrigin,
                   EquipmentMoveSet& set);

void FreeEquipmentMoveSet(EquipmentMoveSet& set);

}  // namespace tarvo::routeedit
