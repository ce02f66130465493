// A rack route begun on a straight piece of a linked plan/section pair.
#include "tarvo/rack/rack_start_linked.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tarvo::rack {
namespace {

// Element 1 of the part's KX_PLANE record, "A" when it has none.
std::wstring StartViewLetterOf(host::ObjectId part)
{
    // The size test comes before element 1 is read; an empty element counts as absent and also
    // gives "A".
    const auto plane = hostutil::XDataStrings(part, kPlaneLinkApp);
    return plane && plane->size() > 1 && !(*plane)[1].empty() ? (*plane)[1] : std::wstring(L"A");
}

// The route frame of a section route: all zero unless one is set.
bool RackRouteFrameSet()
{
    // One nonzero value is enough, so a frame at the origin with only a spacing or an angle still
    // counts as set. The origin's z is not looked at.
    const duct::RouteFrame& frame = duct::DuctEngine().routeFrame;
    return frame.spacing != 0.0 || frame.angleDeg != 0.0 || frame.origin.x != 0.0 ||
           frame.origin.y != 0.0;
}

// s in the other drawing's coordinates: a section's point in the plan, a plan's point along
// the section route at the palette's level. None without a route frame.
std::optional<host::Point3d> StartInLinkedDrawing(const host::Point3d& start, bool inSection,
                                                  CCRackView& palette)
{
    // An empty result is passed on as a null pointer to the link look-up, which then works without
    // a converted point.
    if (!RackRouteFrameSet())
        return std::nullopt;
    if (inSection)
        return DuctCore_RouteToWorld(start);
    double level = 0.0;
    GetRackPanelValues(palette, {.level = &level});
    return DuctCore_WorldToRoute(start, level);
}

}  // namespace

// Works in three steps: find the counterpart, note the start in the section controller's record,
// then set the palette's target. Each early return comes before the first write, so a failed
// look-up leaves both record and palette as they were.
void FollowRackStartInLinkedDrawing(host::ObjectId piece, const host::Point3d& start,
                                    CCRackView& palette)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (piece.IsNull() || current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) ||
        linked == nullptr)
        return;
    const bool inSection = CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole;
    const std::optional<host::Point3d> turned = StartInLinkedDrawing(start, inSection, palette);
    const host::DocumentLock lock(*linked);
    host::ObjectId counterpart;
    host::Point3d point;
    if (GetRackPlanLink(piece, *linked, &point, &counterpart, 0, turned ? &*turned : nullptr) !=
            0 ||
        counterpart.IsNull())
        return;
    SecPlanRecord* record = nullptr;
    int sectionIndex = 0;
    // The returned role tells which part of the record belongs to the current drawing;
    // sectionIndex is used only for a section drawing.
    const int role = CSecCtrl::FindLivePlanOfDocument(record, current, &sectionIndex);
    if (role == CSecCtrl::kPlanWithSectionsRole && record != nullptr) {
        record->lastObjectId = piece;
        record->lastPoint = start;
    } else if (role == CSecCtrl::kSectionDrawingRole && record != nullptr && sectionIndex >= 0) {
        // The cast is sound only because sectionIndex was tested for being 0 or more. The two
        // lists are grown separately since their lengths may differ: for index 2 and a list of one
        // entry, the size becomes 3 before the entry is written.
        const auto at = static_cast<std::size_t>(sectionIndex);
        if (record->objectIds.size() <= at)
            record->objectIds.resize(at + 1);
        if (record->origins.size() <= at)
            record->origins.resize(at + 1);
        record->objectIds[at] = piece;
        record->origins[at] = start;
    }
    // The letter comes from the section's side of the pair: the piece itself when the start is in
    // the section, else its counterpart.
    const std::wstring letter = StartViewLetterOf(inSection ? piece : counterpart);
    // "A" and "C" take x from x in both directions. "B" and "D" swap axes, so the direction
    // matters: a plan start at (500, 2000) with "B" gives x = 2000 in the section, while a section
    // start with x = 500 and "D" gives y = -500 in the plan. The other coordinates keep the link
    // point's values, as does the whole point for an unlisted letter.
    if (letter == L"A") {
        point.x = start.x;
    } else if (letter == L"C") {
        point.x = -start.x;
    } else if (inSection) {
        if (letter == L"B")
            point.y = start.x;
        else if (letter == L"D")
            point.y = -start.x;
        else if (letter == L"F")
            point = turned.value_or(host::Point3d{});
    } else if (letter == L"B") {
        point.x = start.y;
    } else if (letter == L"D") {
        point.x = -start.y;
    } else if (letter == L"F" && turned) {
        point = *turned;
    }
    palette.linkedObject = counterpart;
    palette.linkedPoint = point;
}

// Sets the same palette target as FollowRackStartInLinkedDrawing, but runs only from the plan side
// and does not touch the section controller's record.
void FollowRackRiserStartInLinkedSection(host::ObjectId riser, const host::Point3d& start,
                                         CCRackView& palette, const host::Point3d* linkedPoint)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (riser.IsNull() || current == nullptr ||
        CSecCtrl::GetDocumentRole(current) != CSecCtrl::kPlanWithSectionsRole ||
        !CSecCtrl::GetPlanRecord(current, linked) || linked == nullptr)
        return;
    const host::DocumentLock lock(*linked);
    host::ObjectId counterpart;
    host::Point3d point;
    if (GetRackPlanLink(riser, *linked, &point, &counterpart, 0) != 0 || counterpart.IsNull() ||
        GetRackPartType(counterpart) != kRiserType)
        return;
    // A given point is taken whole, and the view letter is then not read.
    if (linkedPoint != nullptr)
        point = *linkedPoint;
    else if (StartViewLetterOf(counterpart) != L"F")
        point.x = start.x;
    palette.linkedObject = counterpart;
    palette.linkedPoint = point;
}

// Goes from the piece to its route group, to the part joined at farEnd, to that part's
// counterpart, and stores a start point only when every step succeeds.
void StoreSlopeFarEndSectionStart(host::ObjectId piece, const host::Point3d& farEnd)
{
    if (piece.IsNull() || duct::DuctPaletteGlobals().sectionMode != 0)
        return;
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) || linked == nullptr)
        return;
    const host::ObjectId group = RuleComn_getGroupID(piece, kRackRouteKind);
    host::ObjectIdList joined;
    // Only a negative result stops here; a part that is joined to nothing is caught by the empty
    // search below.
    int count = 0;
    if (group.IsNull() ||
        RootComn_GetConnectBlock5(group, piece, farEnd, joined, &count, 0, kRackRouteKind) < 0)
        return;
    // Entries equal to the piece itself are skipped, and the first other part in list order is
    // taken.
    const auto next = std::find_if(joined.begin(), joined.end(),
                                   [piece](host::ObjectId part) { return part != piece; });
    if (next == joined.end())
        return;
    // The joined part's counterpart lives in the linked drawing: it is resolved there.
    const host::DocumentLock lock(*linked);
    host::ObjectId counterpart;
    if (GetRackPlanLink(*next, *linked, nullptr, &counterpart, 0) != 0 || counterpart.IsNull())
        return;
    host::Point3d start;
    DuctCore_GetPlaneConnectPoint(counterpart, farEnd, start);
    SetSectionRouteStartPoint(start);
}

}  // namespace tarvo::rack
