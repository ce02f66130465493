// Keeping the plan in step with a flexible-duct route drawn in a linked section drawing: after
// the route's commit has made its parts in the section, the joint where it leaves the existing
// route gets its plan counterpart, a level run becomes a plan straight piece along the section's
// letter, a vertical run a riser mark (or, after a 45-degree bend with a horizontal offset, an
// inclined plan piece), with whole-number heights, links both ways, the plan route group and the
// plan pieces they cut rebuilt, and the plan view centred on the new end. The plan document is
// current and locked only inside the call; the document that was current, the locks and the 3D
// suspension come back on every path. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKDuctView;
struct dragdata;

namespace host {
class Document;
struct ViewParams;
}  // namespace host

// The plan update after the commit of a section route (route in route order; record's point is
// the last accepted point). startKind 1 when the route began on a plan straight piece, 5 on a
// riser mark (startPoint its plan position), 0 otherwise. palette (may be null) gives and keeps
// the remembered plan end; view (may be null) gets the plan view centred on the new end; out
// (may be null) every plan object made or changed, in that order; unused is passed by the callers
// and not read. Only the letters A to D are flexible-duct section letters: any other letter
// changes nothing. While the rest of a route is re-committed and a vertical end closes with a
// hopper, the bend, run and vertical piece below the hopper take the roles. Stops silently where
// a plan counterpart it needs is missing; what was written before stays.
void KDuctCore_MirrorSectionRouteToPlan(dragdata* record, const host::ObjectIdList& route,
                                        host::Document& plan, std::wstring letter,
                                        CKDuctView* palette, int startKind,
                                        const host::Point3d& startPoint, host::ViewParams* view,
                                        host::ObjectId startObject, int unused,
                                        host::ObjectIdList* out);

// The plan counterpart of a section part at point, made with the flexible-duct engine's view
// blocks (FlexibleViewBlocks): a riser mark where no view of the part applies, else the plan
// symbol of its view, linked both ways as DuctCore_CopyPartToPlane links them. first and second
// are the parts at its ends (null allowed); kindText ("T" from every caller) is not read. newId
// gets the new object, null when nothing was made.
void KDuctCore_MakePlanCounterpart(host::ObjectId part, host::ObjectId first,
                                   host::ObjectId second, const std::wstring& letter,
                                   const std::wstring& kindText, const host::Point3d& point,
                                   host::ObjectId* newId);

namespace tarvo::duct {

// Whether the letter is one a flexible-duct section is seen along: "A", "B", "C" or "D".
bool IsFlexSectionLetter(const std::wstring& letter);

// The plan direction (degrees, 0 to below 360) of a section direction for the section letter:
// A as it is, B plus 90, C plus 180, D plus 270; any other letter as it is.
double FlexPlanDirection(double sectionDeg, const std::wstring& letter);

}  // namespace tarvo::duct
