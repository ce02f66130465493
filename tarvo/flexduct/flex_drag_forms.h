// What the flexible-duct route drag asks of the flexible-duct route core: the census of the
// drag's previews, the comparison of the route's last piece with the palette, the rubber band,
// the palette height taken from the route, the riser symbols linked to plan records and the
// route-piece rebuild at the route's end. Main thread only.
#pragma once

#include "tarvo/flexduct/core/flex_drag_geometry.h"
#include "tarvo/flexduct/core/flex_engine_state.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CDrag;
class CKDuctView;
struct dragdata;
namespace host {
class Entity;
}

// The block name of a preview or placed part; empty for a null entity or one whose name cannot
// be read.
std::wstring KDuctCore_EntityBlockName(const host::Entity* entity);

// The census of the commit, the landed form of the symbol tally (KDuctSymbolTally, whose body
// counts and consumes): "visible" is the preview's enabled flag.
struct KDuctPreviewCensus {
    int rbhpState = 0;        // "RBHP": 1 visible, 2 not (the last one decides); 0 none
    bool rbvPending = false;  // a visible "RBV"
    bool rbvFirst = false;    // an "RBV" before any visible preview
    bool rbtdVisible = false;
    bool rbtdPresent = false;
    bool rbtdUsed = false;  // set when the "RBTD" preview was consumed, cleared by the next name
    bool rbthVisible = false;
    int elbows45 = 0;                // visible "RB45L"
    bool rbmsPending = false;        // a visible "RBMS"
    int rbsthCount = 0;              // visible "RBSTH"
    int rbstnCount = 0;              // visible "RBSTN"
    int otherRisers = 0;             // other visible "RBS" previews
    bool rbstUpDownPresent = false;  // an "RBSTU" or "RBSTD"
    bool hopperWithRiser = false;    // an "RBHP" and a visible "RBSTH" both present
};

// KDuctCore_CountPreviewSymbols into the census: the RBHP state, the pending RBV and the other
// risers start again, the rest keeps what the census held. 0; -1 for a null drag (census as it
// was).
int KDuctCore_CountPreviewKinds(const CDrag* drag, KDuctPreviewCensus& census);
// KDuctCore_ConsumeSymbol on the census. visible is not read.
void KDuctCore_ConsumePreviewKind(const std::wstring& blockName, int visible,
                                  KDuctPreviewCensus& census);

// The symbol previews pending in a drag, counted by the letters after "RB" of their block names.
struct KDuctPendingSymbols {
    int rb4 = 0;
    int rb9 = 0;
    int rbc = 0;
    int rbh = 0;   // third letter "H", fifth letter none of "H", "R", "W"
    int rbhh = 0;  // third letter "H", fifth letter "H"
    int rbl = 0;
    int rbms = 0;
    int rbsl = 0;
    int rbst = 0;
    int rbt = 0;
    int rbv = 0;
};
// Counts one block name into counts (ignoring case); names not beginning "RB" count nothing.
void KDuctCore_CountPendingSymbol(const std::wstring& blockName, KDuctPendingSymbols& counts);
// The counts of every preview of the drag that is a block reference; all 0 for a null drag.
KDuctPendingSymbols KDuctCore_CountPendingSymbols(const CDrag* drag);

// What the route's last piece and the palette differ in.
struct KDuctLastPieceChange {
    bool shapeChanged = false;
    bool sizeChanged = false;
    bool heightChanged = false;
    bool smallStep = false;   // rectangular: the height changes by less than H
    bool offsetStep = false;  // rectangular: by less than 2 x (max(200, H / 2) + H / 2)
    int slopeSign = 0;        // a sloped piece gives the sign of its S402 instead of a height
};
// Compares the route's last part (the list's last id) with the palette: the shape (S016 "KAKU")
// against the drag's shape kind, the sizes (W, H and area; D for round), the height by the
// palette's kind number (1: S401 + S122 against FL + H, 2: with halves of H, else the heights).
// 0; -1 with change untouched for an empty list or a part that cannot be read.
int KDuctCore_CompareLastPiece(const dragdata* drag, const host::ObjectIdList& routeParts,
                               const CKDuctView& palette, KDuctLastPieceChange& change);

// Whether the plan objects linked to two parts of a section drawing lie off one axis
// (KDuctCore_GetSectionDirection with the route palette): out 1 off the axis, else 0. Result 0.
int KDuctCore_IsOffAxis(host::ObjectId lastPart, host::ObjectId locatedPiece, int& out);

// The starts at a riser symbol in drawings with linked sections: in the plan the level from the
// section counterpart (KDuctCore_SetLevelFromSection); in the section the height-reference mode
// (KDuctCore_GetSectionEndMode, whose result the section reader returns).
void KDuctCore_ReadRiserPlanData(host::ObjectId symbol, CKDuctView& palette);
int KDuctCore_ReadRiserSectionData(host::ObjectId symbol, CKDuctView& palette);

// The rubber band of the route drag: KDuctCore_MakeDragLine under the name its callers use.
inline host::Entity* KDuctCore_AppendRubberBand(const host::Point3d& start,
                                                const host::Point3d& end, dragdata* drag,
                                                CKDuctView& palette)
{
    return KDuctCore_MakeDragLine(start, end, drag, palette);
}

// With the drag's shape kind rectangular and a route part, the palette's FL text ("%d") from the
// last part: "KAKU" S401 + S122 / 2; "MARU" S401 + H / 2 (kind number 1), S401 (2), S401 - H / 2
// (otherwise); other shapes leave it.
void KDuctCore_SyncPaletteHeight(const host::ObjectIdList& routeParts, CKDuctView& palette);

// The palette's D, W and H texts from the part's S120, S121 and S122 and its FL text from S401
// (each "%d", cut toward zero, where the part has the item), and the drag's shape kind (1 when
// the part's S016, else S041, is "KAKU"). The part's type is not taken over: the flexible-duct
// type lists are the palette's own. flag and point are not read.
void KDuctCore_FillPaletteFromPart(host::ObjectId part, CKDuctView& palette, int flag,
                                   const host::Point3d& point);


// Merges two collinear route pieces of one shape, size (S120, S121, S122) and height (S401):
// the last piece is rebuilt (KDuctCore_MakePieceAlongLine through the route merge, keeping its
// records and group) from its end away from the target to the target's end away from it, and
// the target is erased. 0 with out the merged piece; -1 with out null and both pieces kept when
// they are no such pair or no piece could be made.
int KDuctCore_MergeCollinearPieces(host::ObjectId& out, host::ObjectId lastPiece,
                                   host::ObjectId target);

// The name the route commit calls KDuctCore_EraseLinkedCounterpart by.
void KDuctCore_EraseSectionCounterpart(host::ObjectId part);
// The route piece at index remade (KDuctCore_ReshapeRoutePiece, KDuctCore_RebuildPieceAlongLine,
// route group kind 2) from its connection point farther from the last part's insertion point to
// the last part's connection point nearer its first one; the new piece takes its place in the
// list and is queued for its 3D model. Nothing changes when the index is outside the list, either
// part has fewer than two connection points, or that line does not run along the piece.
void KDuctCore_RebuildFirstPartTo(int index, host::ObjectIdList& routeParts);

