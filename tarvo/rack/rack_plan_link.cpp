// The plan piece of a section-drawn rack piece.
#include "tarvo/rack/rack_plan_link.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/editor/document.h"

namespace tarvo::rack {

// Looks up the plan piece through the shared plane link and shifts the returned point for racks;
// the exported entry takes the same path behind a null check and a guard.
int GetRackPlanLink(host::ObjectId piece, host::Document& document, host::Point3d* point,
                    host::ObjectId* linked, int mode, const host::Point3d* nearPoint)
{
    const int found = KxceComn_GetPlaneLink(piece, document, point, linked, nearPoint);
    // The null tests come before linked is dereferenced. An S122 of 100 lowers y by 50; a failed
    // look-up leaves the point unshifted.
    if (found == 0 && mode == 1 && point != nullptr && linked != nullptr &&
        GetRackPartType(*linked) == kRackStraightType)
        point->y -= host::WtoF(duct::AttrText(*linked, L"S122")) / 2.0;
    return found;
}

}  // namespace tarvo::rack

int RackCore_FindPlanObject(host::ObjectId piece, host::Document* document, host::Point3d* point,
                            host::ObjectId* linked, int mode) noexcept
{
    if (document == nullptr)
        return -1;
    // No nearPoint is passed, so callers here cannot choose an end.
    return host::Guarded(
        -1, [&] { return tarvo::rack::GetRackPlanLink(piece, *document, point, linked, mode); });
}
