// What a rack commit hands to the other drawing of a linked plan/section pair.
#include "tarvo/rack/rack_linked_commit.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/rack/rack_hand_over.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

namespace tarvo::rack {
namespace {

// Where the part ends the route for the continuation record: the far end of a straight piece's
// axis, else its insertion point; false when it cannot be read.
bool ContinuationPointOf(host::ObjectId part, host::Point3d& point)
{
    if (GetRackPartType(part) == kRackStraightType) {
        host::Point3d start;
        // Only the far end is kept; the near one goes into a local that is dropped.
        return RuleComn_rootPoint(part, start, point, false) == 0;
    }
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    point = reference->Position();
    return true;
}

void WriteContinuationRecord(host::ObjectId id, const host::Point3d& point)
{
    SecPlanRecord* record = nullptr;
    // Without a section role or a live record there is nothing to continue from, and the call does
    // nothing.
    if (CSecCtrl::FindLivePlanOfDocument(record, host::DocumentManager::Get().Current()) ==
            CSecCtrl::kNoSectionRole ||
        record == nullptr)
        return;
    // Object and point are set together, since the point describes where that object ends.
    record->lastObjectId = id;
    record->lastPoint = point;
}

}  // namespace

std::wstring FirstRackPlaneElement(host::ObjectId part)
{
    if (part.IsNull())
        return {};
    const auto plane = hostutil::XDataStrings(part, kPlaneLinkApp);
    // A missing record and an empty one both give an empty text, which RackCore_MirrorCommitted
    // treats like having no plan handle.
    return plane && !plane->empty() ? plane->front() : std::wstring{};
}

int RackCore_MirrorCommitted(dragdata& drag, const host::ObjectIdList& parts, CCRackView& palette,
                             const std::wstring* planeElement, host::ObjectIdList* made)
{
    const host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    // GetPlanRecord fills linked, so the null test has to come after it in the condition.
    if (parts.empty() || !CSecCtrl::GetPlanRecord(current, linked) || linked == nullptr)
        return -1;
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole) {
        int result = -1;
        if (planeElement != nullptr && !planeElement->empty()) {
            // The entry gets its own list, and the caller's parts stay unchanged.
            host::ObjectIdList sectionParts = parts;
            result = RunRackRouteEntry(drag, sectionParts, palette, planeElement, 0, 0, made);
        }
        // HandOverRackRoute clears linkedObject and sets it again only when drawing from a plan.
        // In a section drawing, a hand-over run before this point therefore removes the target
        // that would be recorded here.
        if (!palette.linkedObject.IsNull())
            WriteContinuationRecord(palette.linkedObject, palette.linkedPoint);
        return result;
    }
    host::Point3d end;
    // When the end cannot be read, the record keeps its earlier object and point. A plan returns
    // -1 either way, because the route entry runs only from a section.
    if (ContinuationPointOf(parts.back(), end))
        WriteContinuationRecord(parts.back(), end);
    return -1;
}

void RackCore_UpdateLinkedSections(dragdata& drag, const host::ObjectIdList& committed,
                                   const host::StringList& planeElements, CCRackView& palette)
{
    const host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (committed.empty() || !CSecCtrl::GetPlanRecord(current, linked) || linked == nullptr)
        return;
    // Without a rack section drawer the section could only lose the objects it holds.
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kPlanWithSectionsRole &&
        !SectionMakerRegistry().rackDrawer)
        return;
    // The elements are used for erasing only when the current drawing is a plan; from a section
    // they are passed on but not read.
    HandOverRackRoute(drag, committed, planeElements, palette);
}

}  // namespace tarvo::rack
