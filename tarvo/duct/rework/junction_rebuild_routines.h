// The small routines the junction and tee rebuilds of a height change share: the split of three
// legs into run and branch, the tests for the two tee codes that carry a vertical branch, the
// neighbours of a tee, the rebuild of a route piece against a new part, the pieces of an LJD141
// or LJD461 joint, the square size text and the entries to the plan-symbol makers. Main thread
// only (they read and set the duct engine state).
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {

// The junction codes the tee geometry reads while the continued height change runs
// (DuctEngine().junctionCode). Codes beginning with 2 come from the flat-junction rebuild, those
// beginning with 3 from the riser-junction rebuild.
inline constexpr int kNoJunctionCode = 0;
inline constexpr int kFlatTeeRiserJoint = 20203;
inline constexpr int kRiserTeeRiserJoint = 30203;
inline constexpr int kFlatFourPieceSide = 20401;
inline constexpr int kRiserFourPieceSide = 30401;

// The legs of a three-leg point: the two ends of the straight run and the branch.
struct TeeLegs {
    host::Point3d run1;
    host::Point3d run2;
    host::Point3d branch;
};

}  // namespace tarvo::duct

// Splits the three leg points (directions from centre, rounded to three decimals) into the run,
// the pair exactly 180 degrees apart, and the branch. A pair found between the two smallest
// directions is given in angle order; a pair found otherwise keeps the input order rotated so
// that the branch comes last. With no pair exactly 180 apart, or fewer than three points, the
// outputs are left as they were: callers give them defined values first.
void DuctCore_SplitTeeLegs(const host::Point3d& centre, const std::vector<host::Point3d>& legs,
                           host::Point3d& run1, host::Point3d& run2, host::Point3d& branch);

// 1 when the list's 複線PG: value is "LJD141" (or "LJD461"), any case; else 0, also without the
// item.
int DuctCore_IsLJD141Para(const host::StringList& para);
int DuctCore_IsLJD461Para(const host::StringList& para);
// The same on the part's KX_DUCTPARA record; 0 without the record.
int DuctCore_IsLJD141Part(host::ObjectId part);
int DuctCore_IsLJD461Part(host::ObjectId part);

// The route pieces of the tee's route group joined at its connection points: of the two run
// points the one with the lower index gives run1, the other run2; the branch point gives branch.
// Every output starts null and stays null where nothing is joined or the tee's points do not
// form a run and a branch. 0.
int DuctCore_GetTeeNeighbours(host::ObjectId tee, host::ObjectId& run1, host::ObjectId& branch,
                              host::ObjectId& run2);

// Rebuilds the route piece so that its end meets the new part's matching connection point, its
// texts carried over; the new piece takes the old one's place in the first list holding it (the
// further new pieces appended there), and its hidden lines and those of the parts overlapping it
// are recomputed. piece and out become the new piece; out is null (piece and both lists as they
// were) when the piece is no route piece, cannot be opened or the rebuild made nothing. Returns
// out.
host::ObjectId DuctCore_RebuildPieceInPlace(host::ObjectId& out, host::ObjectId& piece,
                                            host::ObjectId newPart, host::ObjectIdList& first,
                                            host::ObjectIdList& second);

// For an LJD141 or LJD461 joint: sets the junction code to code and caseNumber to 8 (code 30203)
// or 6; loads the joint's kept fitting parameters when side list A holds it as a riser tee;
// sidePiece becomes the last route piece of side list A, squarePiece the first route piece of
// side list B lying square to the joint's rotation (else the last route piece there). Any other
// joint changes nothing; without route pieces the outputs keep the caller's values.
void DuctCore_FindTeeRiserPiece(host::ObjectId joint, const host::ObjectIdList& sideA,
                                const host::ObjectIdList& sideB, host::ObjectId& squarePiece,
                                host::ObjectId& sidePiece, int code, int& caseNumber);

// The number after the first "x" of size (the whole text without one; its leading digits, 0
// when none) written twice: "300x200" gives "200x200", "250" gives "250x250".
void DuctCore_MakeSquareSizeText(std::wstring size, std::wstring& out);

// The junction symbol at centre from legs A, B and C into slot 0 of slots (parameter list 0
// selected first); tableName gets the file name of its attribute table. rectangular 1 or 0,
// attach 0 direct or 1 forked, linkKind the drawing mode of the symbol maker. The maker's result
// (0, or -1 with slot 0 null).
int DuctCore_PlaceJunctionSymbol(tarvo::duct::PreviewSlots& slots, const host::Point3d& centre,
                                 const host::Point3d& legA, const host::Point3d& legB,
                                 const host::Point3d& legC, int rectangular, int attach,
                                 int whisker, int linkKind, int material, std::wstring& tableName,
                                 int teeKind);

// The pieces of a three-leg level change at centre from legs A, B and C: slots 0 and 1 the two
// leg pieces the rebuild keeps (the riser tee and its incline elbow), any further slot a piece
// the caller must drop. rise selects the rising form. The tee kind is the LJD461 test of the
// joint's parameter list while the continued height change runs, else 0. names gets the table
// file names by slot. 0.
int DuctCore_BuildThreeLegPieces(const host::StringList& jointPara,
                                 tarvo::duct::PreviewSlots& slots, const host::Point3d& centre,
                                 const host::Point3d& legA, const host::Point3d& legB,
                                 const host::Point3d& legC, int rectangular, int attach,
                                 int whisker, int linkKind, int material, int rise,
                                 tarvo::duct::PieceTableNames& names);
