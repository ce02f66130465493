// Keeping the linked drawing in step after every flexible-duct route step: from a plan the
// section of the new parts is drawn again in the linked section drawing; from a section the new
// parts get their plan counterparts in the linked plan, joined through KX_PLANE. The pair's
// record keeps the new route end. Drawings that belong to no linked pair are left alone.
// The linked document is locked and current only inside the call; the document that was
// current comes back on every path. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKDuctView;
struct dragdata;

namespace tarvo::flexduct {

// The switches the route drag and the palette set around a route step.
struct FlexLinkedFlags {
    int wholeRouteUpdate = 0;  // a whole route list is mirrored: the palette's linked end stays
    int linkedUpdateBusy = 0;  // set here while plan parts are made in the linked drawing
    int sizeChangeJoin = 0;    // a joined run changes size: no fitting in the linked plan
    int creatingJoint = 0;     // the segment and fitting of a joint are being made
    int ductJoinFlag = 0;      // the duct engine's join flag
    int skipPlanLinked = 0;    // the segment drag: only the last part, linked ones left out
};
FlexLinkedFlags& FlexLinkedUpdateFlags();
void ResetFlexLinkedUpdate();

// Sets one switch of the record for its lifetime (when on is true) and gives back what it held.
class FlexLinkedFlagScope {
public:
    FlexLinkedFlagScope(int FlexLinkedFlags::*flag, bool on);
    ~FlexLinkedFlagScope();
    FlexLinkedFlagScope(const FlexLinkedFlagScope&) = delete;
    FlexLinkedFlagScope& operator=(const FlexLinkedFlagScope&) = delete;

private:
    int FlexLinkedFlags::*m_flag;
    int m_kept;
};

// The switches as a plan step reads them: the record's, with ductJoinFlag also set while the
// duct engine joins a new duct onto a piece of an existing route.
FlexLinkedFlags FlexLinkedFlagsInEffect();

// One part of a plan route step as the choice of parts to draw again in the section sees it.
struct FlexStepPart {
    host::ObjectId id;
    int kind = -1;  // KDuctCore_GetPartKindDetail
};
// The parts of a plan route step (route order, newest last) whose section is drawn again: one part
// itself; after a stand (kind 5) or a riser symbol (51 to 53) every part with wholeRouteUpdate,
// with ductJoinFlag the last equipment and the newest two (three after kind 51) or nothing
// without equipment, the newest with creatingJoint or skipPlanLinked, else nothing; otherwise,
// from the second newest back, equipment and riser symbols, stands passed over, up to the first
// other part, and then the newest.
host::ObjectIdList FlexPartsToRegenerate(const std::vector<FlexStepPart>& parts,
                                         const FlexLinkedFlags& flags);

// Where a section piece drawn on from a plan route piece u-v meets it: the section connection
// points s0, s1 mapped onto the plan by the letter ("A" (x, u.y)/(x, v.y), "B" (u.x, x)/(v.x, x),
// "C" and "D" the same with |x|); true (the first end u moves) when v lies within 0.005 of either.
bool FlexJoinMovesFirstEnd(const host::Point3d& s0, const host::Point3d& s1,
                           const host::Point3d& u, const host::Point3d& v,
                           const std::wstring& letter);
// The moving plan end takes the drag's whole position p: "A" x = p, "B" y = p, "C" x = -p,
// "D" y = -p.
host::Point3d FlexMovedPlanEnd(host::Point3d end, double dragX, const std::wstring& letter);
// Where a vertical section piece drawn on after equipment or a symbol stands in the plan: the
// plan point with the drag position put in ("A" x = p at 0 degrees, "B" y = p at 90, "C" x = -p
// at 180, "D" and any other letter y = -p at 270).
struct FlexStandPlace {
    host::Point3d point;
    double angleDeg = 0.0;
};
FlexStandPlace FlexStandPlaceOf(host::Point3d planPoint, double dragX, const std::wstring& letter);
// The plan direction of a section piece drawn on after equipment or a symbol: the section angle
// turned back by 0, 270, 180 or 90 degrees for A, B, C, D, folded into 0 to below 360.
double FlexPlanPieceDirection(double sectionDeg, const std::wstring& letter);
// S401 of that plan piece from the heights of the section piece's ends: an inclined piece the
// middle, a level one after equipment placed first (equipmentIndex 0) its first end, else its
// first end less half the depth; rounded half up, whole part.
std::wstring FlexPieceLevelText(double firstHeight, double secondHeight, double depth,
                                int equipmentIndex, bool inclined);
// S402 of an inclined plan piece from the section piece's two connection points: run over
// height difference ("%f"), negative when the first lies higher, "0.000000" for equal heights.
std::wstring FlexInclineText(const host::Point3d& first, const host::Point3d& second);

// The reference-line spacing the palette window shows for a palette record: 0 when the record is
// not the open window's. The palette window registers its reader when it opens; without one every
// record reads 0.
using LinkedSpacingReader = double (*)(const CKDuctView& palette);
void SetLinkedSpacingReader(LinkedSpacingReader reader);

}  // namespace tarvo::flexduct

// After a route step (routeIds in drawing order, the newest last): nothing in a drawing of no
// linked pair; else the linked drawing is updated (KDuctCore_UpdateLinkedDrawing) and the pair's
// record keeps the route end: in a section the palette's linked plan end, in a plan the newest
// part with a route piece's second route point or another part's insertion point. linkedHandle
// (may be null) names the object of the linked drawing the new part joins; mode 2 asks for the
// plan counterparts of a level change; resultIds (may be null) receives plan parts made.
void KDuctCore_DragPart(dragdata* drag, const host::ObjectIdList& routeIds, CKDuctView& palette,
                        const std::wstring* linkedHandle, int unused, int mode,
                        host::ObjectIdList* resultIds);
// Whether the segment and fitting of a joint are being made (the record's creatingJoint).
int KDuctCore_IsCreatingJoint();
// The update itself: 0 when it changed the linked drawing, -1 otherwise (no partner included).
int KDuctCore_UpdateLinkedDrawing(dragdata* drag, const host::ObjectIdList& routeIds,
                                  CKDuctView& palette, const std::wstring* linkedHandle,
                                  int unused, int mode, host::ObjectIdList* resultIds);
