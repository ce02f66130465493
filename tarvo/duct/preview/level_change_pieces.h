// The pieces of a route point where the duct changes level: the incline on one leg, the corner
// with its incline elbows, and the junction with its riser tee or tee, stub and incline elbows.
// The drag preview places them for its route-point kinds 4, 5, 16, 17 and 21-23, the corner and
// junction rebuilds for the pieces they replace. Leg directions run from the joint to each leg
// point. Every piece comes back in its slot as a block reference (the double-line stub as a
// line) in no database, owned by the caller; the slots are cleared first, and a maker that fails
// leaves its slot null while the routine goes on. The parameter-list slot is set before each
// piece. names, when given, receives the parts-table file name of each piece by its slot. shape
// 1 rectangular, 0 round; drawingMode 1 true-size fittings, 0 scaled symbols; descending 1 when
// the route goes down at the point. Every routine returns 0. Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

namespace tarvo::duct {

struct LevelChangeContext;

// The points the level-change pieces hand back: the arm ends of each piece in drawing
// coordinates, two per piece in slot order (a tee's three take 0 to 2, and the pairs after it
// move up by one; see each routine).
using LevelArmEnds = std::array<host::Point3d, 10>;

// The directions of the upward and downward incline elbows of a corner, degrees in [0, 360).
struct InclineElbowDirections {
    double upDeg = 0.0;
    double downDeg = 0.0;
};

// The corner rule: by the reverse-side switch, the shape (0 round), the legs alpha (first) and
// beta (second), oblique unless they differ by 0, 90, 180 or 270, and for a round duct the swap
// switch and the route-point kind. A descending corner takes the pair as the rule gives it, an
// ascending one the other way round.
InclineElbowDirections CornerInclineDirections(int shape, bool descending, double alphaDeg,
                                               double betaDeg, const LevelChangeContext& context);

// The parameter list DuctCore_MakeTwoLegPieces writes the upward incline elbow into: 2 for a
// descending corner with the reverse-side switch on, else 1; the downward elbow takes the other.
int UpInclineElbowList(const LevelChangeContext& context, bool descending);

}  // namespace tarvo::duct

// A level change on the one leg from joint towards legPoint (the drag's kinds 16 and 17). In
// place (incline 0): the in-place symbol at the joint, into slot 1 when descending ("RBSLD") or
// slot 2 ("RBSLU"), its arm ends into [0..1]. Incline (1): slot 0 a single-line straight piece of
// 30 along the leg (its ends in [0..1]), then the two incline elbows display factor x symbol
// length beyond it, always single-line: slot 1 the upward, slot 2 the downward one; the elbow
// along the leg puts its arm ends into [2..3], the one turned back into [4..5]. Slots 3 and 4
// stay null.
int DuctCore_PlaceLevelChange(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                              int whisker, int descending, int incline, const host::Point3d& joint,
                              const host::Point3d& legPoint, tarvo::duct::LevelArmEnds& armEnds,
                              int drawingMode, int material, tarvo::duct::PieceTableNames* names);
inline constexpr auto& DuctCore_MakeInclinePieces = DuctCore_PlaceLevelChange;

// A corner of two legs that changes level (the drag's kind 4, the corner rebuild): slot 0 the
// corner elbow (the corner symbols' elbow alone; their other pieces are dropped and their unused
// definitions erased), slot 1 the upward and slot 2 the downward incline elbow at the joint,
// slot 3 the reducer behind them (rectangular duct, side-shift switch on, the next width or
// height differing from the current one). A rectangular corner with oblique legs moves the joint
// along the second leg first; movedJoint is then 1, else 0. branchStyle is the palette's branch
// choice (modulo 3 the reducer's side). Arm ends: [0..1] the elbow, [2..3] the upward, [4..5]
// the downward incline elbow, [6..7] the reducer.
int DuctCore_MakeTwoLegPieces(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                              int whisker, int descending, int& movedJoint, host::Point3d& joint,
                              const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                              tarvo::duct::LevelArmEnds& armEnds, int drawingMode, int material,
                              int branchStyle, const tarvo::duct::LevelChangeContext& context,
                              tarvo::duct::PieceTableNames* names);

// A junction of three legs that changes level on the third (the drag's kinds 5, 21 and 22, the
// junction rebuild). Round duct (and a rectangular one in a section document with the
// reverse-side switch on, or during a height change): slot 0 the riser tee (upward when
// descending), slot 1 the incline elbow along the third leg. Rectangular duct otherwise: slot 0
// the tee ("RBTH" for the direct junction shape), slot 1 the stub of tee reach + 100 + elbow
// reach along the third leg with its double-line line in slot 4, the joint moved to the stub's
// end unless the branch style is 3, then slots 2 and 3 the two incline elbows there. Arm ends:
// [0..2] the tee, [3..4] the stub (or the round case's elbow), [5..6] and [7..8] the elbows of
// slots 2 and 3.
int DuctCore_MakeThreeLegPieces(tarvo::duct::PreviewSlots& slots, int shape, int junctionShape,
                                int whisker, int descending, host::Point3d& joint,
                                const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                                const host::Point3d& legPoint3, tarvo::duct::LevelArmEnds& armEnds,
                                int drawingMode, int material, int teeKind, int branchStyle,
                                const tarvo::duct::LevelChangeContext& context,
                                tarvo::duct::PieceTableNames* names);

// The riser junction of the drag's kind 23: DuctCore_MakeThreeLegPieces where a rectangular duct
// always gets the tee and the stub, the sizes are never replaced and the joint always moves to
// the stub's end.
int DuctCore_PlaceRiserJunctionPieces(tarvo::duct::PreviewSlots& slots, int shape,
                                      int junctionShape, int whisker, int descending,
                                      host::Point3d& joint, const host::Point3d& legPoint1,
                                      const host::Point3d& legPoint2,
                                      const host::Point3d& legPoint3,
                                      tarvo::duct::LevelArmEnds& armEnds, int drawingMode,
                                      int material, int teeKind, int branchStyle,
                                      tarvo::duct::PieceTableNames* names);
inline constexpr auto& DuctCore_MakeStandTeePieces = DuctCore_PlaceRiserJunctionPieces;
