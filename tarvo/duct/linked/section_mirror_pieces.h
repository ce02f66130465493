// Keeping the plan in step while a duct route is drawn in a linked section drawing: after each
// new section piece the plan gets the counterparts of the route's tail: the plan fitting of the
// bend before a level last piece, fitted to the plan counterpart of the piece before it, and the
// plan straight piece of the last piece along the section's side, with heights, links both
// ways, the duct route group and the plan pieces they cut rebuilt. The plan document is current
// and locked only inside the call. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

struct dragdata;

namespace host {
class Document;
struct ViewParams;
}  // namespace host

namespace tarvo::duct {

struct MirrorStart;

// The plan direction (whole degrees, 0 to below 360) of a level section piece whose axis runs
// at sectionDeg: 0 when it points towards growing x (below 90 or from 270 on), else 180, then
// turned for the side: "A" as it is, "B" less 270, "C" less 180, "D" less 90, any other side
// plus the base angle.
double PlanDirectionOfLevelPiece(double sectionDeg, const std::wstring& side, double baseAngleDeg);

}  // namespace tarvo::duct

// The mirroring after a new section piece (route in route order, the last piece newest); view
// (may be null) gets the plan view centred on the new plan end; out (may be null) every plan
// object made or changed; start (may be null: a free start) where the route was started. The
// route holds at least three pieces and the piece before the bend is straight (or a stand
// starting a three-piece route); a rising, dropping or sloped last piece takes the rising path
// (section_mirror_rising.h).
void DuctCore_MirrorSectionPieces(dragdata* record, const host::ObjectIdList& route,
                                  host::Document& plan, std::wstring side, host::ViewParams* view,
                                  host::ObjectId startObject, host::ObjectIdList* out,
                                  const tarvo::duct::MirrorStart* start = nullptr);

// The twin for a route whose third- and second-last parts are both elbows (the same arguments):
// the fitting is mirrored only without a start object, its height is the picked height, a
// hopper shifts the plan piece by the change of the plan coordinate, and a second elbow off the
// first one's line moves the plan fitting in line with it. Nothing unless the third-last part is
// an elbow.
void DuctCore_MirrorSectionElbowPair(dragdata* record, const host::ObjectIdList& route,
                                     host::Document& plan, std::wstring side,
                                     host::ViewParams* view, host::ObjectId startObject,
                                     host::ObjectIdList* out,
                                     const tarvo::duct::MirrorStart* start = nullptr);
