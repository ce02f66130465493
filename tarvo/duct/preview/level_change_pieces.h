// The pieces of a route point where the duct changes level: the incline on one leg, the corner
// with its incline elbows, and the junction with its riser tee or tee, stub and incline elbows.
// The drag preview places them for its route-point kinds 4, 5, 16, 17 and 21-23, the corner and
// junction rebuilds for the pieces they replace. Leg directions run from the joint to each leg
// point. Every piece comes back as a block reference (the double-line stub as a line) in no
// database, owned by the caller through its output; outputs are cleared first, and a maker that
// fails leaves its output null while the routine goes on. The parameter-list slot is set before
// each piece. Table-name outputs, when not null, receive the parts-table file name of their
// piece. shape 1 rectangular, 0 round; drawingMode 1 true-size fittings, 0 scaled symbols;
// descending 1 when the route goes down at the point. Every routine returns 0. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {
struct LevelChangeContext;
}  // namespace tarvo::duct

// A level change on the one leg from joint towards legPoint (the drag's kinds 16 and 17; the
// same routine as DuctCore_MakeInclinePieces). In place (incline 0): the in-place symbol at the
// joint, into out2 when descending ("RBSLD", first table name) or out3 ("RBSLU", second table
// name), its arm ends into armEnds[0..1]. Incline (1): out1 a single-line straight piece of 30
// along the leg (armEnds[0..1] its ends), then the two incline elbows, display factor x symbol
// length beyond it, always single-line: out2 the upward one, out3 the downward one (arm ends in
// armEnds[2..3] and [4..5] as the direction they take says). out4 and out5 stay null.
int DuctCore_PlaceLevelChange(std::unique_ptr<host::Entity>& out1,
                              std::unique_ptr<host::Entity>& out2,
                              std::unique_ptr<host::Entity>& out3,
                              std::unique_ptr<host::Entity>& out4,
                              std::unique_ptr<host::Entity>& out5, int shape, int junctionShape,
                              int whisker, int descending, int incline, const host::Point3d& joint,
                              const host::Point3d& legPoint, std::array<host::Point3d, 6>& armEnds,
                              int drawingMode, int material, std::wstring* tableName1,
                              std::wstring* tableName2);
inline constexpr auto& DuctCore_MakeInclinePieces = DuctCore_PlaceLevelChange;

// A corner of two legs that changes level (the drag's kind 4, the corner rebuild): out1 the
// corner elbow (the corner symbols' elbow alone; the other three are deleted and their unused
// definitions erased), out2 the upward and out3 the downward incline elbow at the joint, out4
// the reducer behind them (rectangular duct, side-shift switch on, the next width or height
// differing from the current one), out5 null. A rectangular corner with oblique legs moves the
// joint along the second leg first; movedJoint is then 1, else 0. branchStyle is the palette's
// branch choice (taken modulo 3 as the reducer's side). Arm ends: [0..1] the elbow, [2..3] the
// upward, [4..5] the downward incline elbow, [6..7] the reducer. Table names: the elbow, the two
// incline elbows, the reducer.
int DuctCore_MakeTwoLegPieces(std::unique_ptr<host::Entity>& out1,
                              std::unique_ptr<host::Entity>& out2,
                              std::unique_ptr<host::Entity>& out3,
                              std::unique_ptr<host::Entity>& out4,
                              std::unique_ptr<host::Entity>& out5, int shape, int junctionShape,
                              int whisker, int descending, int& movedJoint, host::Point3d& joint,
                              const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                              std::array<host::Point3d, 8>& armEnds, int drawingMode,
                              int material, int branchStyle,
                              const tarvo::duct::LevelChangeContext& context,
                              std::wstring* tableName1, std::wstring* tableName2,
                              std::wstring* tableName3, std::wstring* tableName4);

// A junction of three legs that changes level on the third (the drag's kinds 5, 21 and 22, the
// junction rebuild). Round duct (and a rectangular one in a section document with the
// reverse-side switch on, or during a height change): out1 the riser tee (upward when
// descending), out2 the incline elbow along the third leg. Rectangular duct otherwise: out1 the
// tee ("RBTH" for the direct junction shape), out2 the stub of tee reach + 100 + elbow reach along
// the third leg with its double-line line in out5, the joint moved to the stub's end unless the
// branch style is 3, then out3 and out4 the two incline elbows there. Arm ends: [0..2] the tee,
// [3..4] the stub (or the round case's elbow), [5..6] and [7..8] the elbows of out3 and out4.
// Table names: the branch table and the elbow table of out2 (round case), out3 and out4.
int DuctCore_MakeThreeLegPieces(std::unique_ptr<host::Entity>& out1,
                                std::unique_ptr<host::Entity>& out2,
                                std::unique_ptr<host::Entity>& out3,
                                std::unique_ptr<host::Entity>& out4,
                                std::unique_ptr<host::Entity>& out5, int shape, int junctionShape,
                                int whisker, int descending, host::Point3d& joint,
                                const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                                const host::Point3d& legPoint3, std::array<host::Point3d, 9>& armEnds,
                                int drawingMode, int material, int teeKind, int branchStyle,
                                const tarvo::duct::LevelChangeContext& context,
                                std::wstring* tableName1, std::wstring* tableName2,
                                std::wstring* tableName3, std::wstring* tableName4);

// The riser junction of the drag's kind 23 (the same routine as DuctCore_MakeStandTeePieces):
// DuctCore_MakeThreeLegPieces where a rectangular duct always gets the tee and the stub, the
// sizes are never replaced and the joint always moves to the stub's end.
int DuctCore_PlaceRiserJunctionPieces(
    std::unique_ptr<host::Entity>& out1, std::unique_ptr<host::Entity>& out2,
    std::unique_ptr<host::Entity>& out3, std::unique_ptr<host::Entity>& out4,
    std::unique_ptr<host::Entity>& out5, int shape, int junctionShape, int whisker, int descending,
    host::Point3d& joint, const host::Point3d& legPoint1, const host::Point3d& legPoint2,
    const host::Point3d& legPoint3, std::array<host::Point3d, 9>& armEnds, int drawingMode,
    int material, int teeKind, int branchStyle, std::wstring* tableName1,
    std::wstring* tableName2, std::wstring* tableName3, std::wstring* tableName4);
inline constexpr auto& DuctCore_MakeStandTeePieces = DuctCore_PlaceRiserJunctionPieces;
