// The steps of the join of a flexible-duct route to its located target, one per target kind,
// and the choices they make that can be read without a drag: whether two pieces run in line,
// which route piece a joint stretches, the fitting of a riser-symbol join and the support
// difference a join to equipment writes. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>

class CKDuctView;
struct dragdata;

namespace tarvo::duct::flex {

struct KDuctDragState;

// What every join step is handed: the segment callback's arguments and the drag state.
struct KDuctJoinCall {
    dragdata* drag = nullptr;
    host::ObjectIdList* routeParts = nullptr;
    CKDuctView* palette = nullptr;
    KDuctDragState* state = nullptr;
    host::Point3d accepted;
    host::Point3d bandStart;
    host::Point3d bandEnd;
};

// The join to a located route piece (kind 1), to a riser symbol of detailed kind 5 and to
// equipment (kind 0). Each leaves the drag state's located target set when the final clean-up
// is to append it.
void JoinToRoutePiece(KDuctJoinCall& call, host::ObjectId target);
void JoinToRiserSymbol(KDuctJoinCall& call, host::ObjectId target);
void JoinToEquipment(KDuctJoinCall& call, host::ObjectId target);

// The last part and the target are both route pieces with two connection points or more whose
// axes run in one line: a1, a2 and b1, b2 their first two connection points, each of a1 = b1 or
// the direction a1->b1 and each of a2 = b2 or the direction a2->b2 equal to the direction
// a1->a2, all in whole degrees below 180 (points equal within 0.5).
bool PiecesRunInLine(host::ObjectId lastPart, host::ObjectId target);

// The section direction flip of a rectangular target standing upright in a section drawing, from
// its partner in the plan as the route start takes it: the partner's double-line angle turned by
// the target's direction letter (second KX_PLANE item; 90 degrees a letter from "A"), against
// the partner's single placement flag. flip as it was when the target has no partner.
bool SectionFlipFromPartner(host::ObjectId target, bool flip);

// The route piece a joint to a located piece stretches and the riser end whose connection
// point it is stretched to. For joint kind 4 (and kind 23 with at most four entries) the list is
// walked from its end; riserEnd stays null when the walk meets no riser end, and then the piece
// is kept as it is. Otherwise piece is the entry just before targetIndex (null at index 0).
struct KDuctStretchChoice {
    host::ObjectId piece;
    host::ObjectId riserEnd;
    bool walked = false;  // chosen by the walk of kinds 4 and 23
};
KDuctStretchChoice ChoosePieceToStretch(const host::ObjectIdList& routeParts,
                                        std::size_t targetIndex, int jointKind);

// The fitting a riser-symbol join previews, by the palette's branch variant counter: modulo 3
// equal to 1 a tee, 0 and 2 an inclined elbow.
enum class KDuctRiserJoinFitting { kTee, kInclineElbow };
KDuctRiserJoinFitting ChooseRiserJoinFitting(int branchVariantCounter);

// After a join to equipment: when lastPart is a route piece, the equipment's support height at
// the point (KxceComn_UpdateSupportPoint, limit 5) against the piece's S401; a difference is
// added (as its absolute value) to the piece's S390, "%.*g" with 15 digits. The piece's KX_ATTR
// is written back in every case. Nothing for a part that is no route piece.
void AddEquipmentSupportDifference(host::ObjectId lastPart, host::ObjectId equipment,
                                   const host::Point3d& at);

// The last route piece (kind 1) of the list, searched from its end, before index end; null when
// there is none.
host::ObjectId LastRoutePieceOf(const host::ObjectIdList& routeParts, std::size_t end);

// A rebuilt piece takes the place of the old one in the route part list and the palette's undo
// list. Nothing for a null rebuilt piece.
void ReplaceRebuiltPiece(KDuctJoinCall& call, host::ObjectId old, host::ObjectId rebuilt);

// A route piece's first end: the start of its root line, else its first connection point (the
// origin when it has neither).
host::Point3d PieceFirstEnd(host::ObjectId piece);

}  // namespace tarvo::duct::flex
