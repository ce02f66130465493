// The plan side of a rack route drawn in a linked section drawing: after each accepted point the
// plan pieces that stand for the newest section pieces are made or reworked, linked to them
// through KX_PLANE, put into the route group, queued for the 3D view, and the plan view is
// moved to the new route end. Runs in the plan document, which the caller has made current and
// locked; the document that was current comes back on every path. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CCRackView;
struct dragdata;

namespace host {
class Document;
struct ViewParams;
}  // namespace host

namespace tarvo::rack {

// What one accepted point of the section drag hands the builders.
struct RackSectionJointCall {
    dragdata* drag = nullptr;                   // point: x the section distance, y the height
    const host::ObjectIdList* list = nullptr;   // the drag's section pieces, the newest last
    host::Document* plan = nullptr;
    std::wstring letter;                        // how the section's axis lies in the plan
    CCRackView* palette = nullptr;              // its route end is updated (may be null)
    int startMode = 0;                          // 0 free, 1 on a plan piece, 5 on a riser symbol
    host::Point3d startPoint;                   // the plan point of a start on a riser symbol
    host::ViewParams* view = nullptr;           // centred on the new route end (may be null)
    host::ObjectId startEntity;                 // the plan entity the drag began on, or null
    int flag = 0;                               // passed on, unused
    host::ObjectIdList* out = nullptr;          // every plan object made or changed (may be null)
};

// The builder for the newest section piece: two bends (or 45-degree parts) before it go to the
// double-bend variant; a rise, drop or slope makes the joint fitting and the riser symbol or
// sloped piece; a level piece after a level change makes the return-to-level joint; then the
// new plan straight piece. Nothing without a plan document or a section list.
void MirrorRackSectionJoint(const RackSectionJointCall& call);

// The variant for two consecutive fittings before the newest piece (only when the older of them
// is a plain bend): the same steps, with its own joint, group and replace rules.
void MirrorRackSectionDoubleBend(const RackSectionJointCall& call);

}  // namespace tarvo::rack
