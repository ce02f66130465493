// The route start's ties to the linked document: the object and point of the linked plan or
// section the palette keeps for the route, the route frame measured from the linked plan, the
// section record of a start on a piece, the section start point of a sloped start, and the
// riser symbol's level or section direction from its counterpart.
#include "tarvo/duct/route/route_start_links.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/palette_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/core/route_profile.h"
#include "tarvo/duct/core/section_drawing.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/duct/route/route_start_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {

namespace {

constexpr int kLinkStraightPiece = 1;

// The direction letter of the object's KX_PLANE record (element 1); empty without one.
std::wstring PlaneLetterIn(host::ObjectId id)
{
    const PlaneLinkSide link = ReadPlaneLinkSide(id);
    return link.side && !link.side->empty() ? link.side->substr(0, 1) : std::wstring();
}

// The same, "A" without one.
std::wstring PlaneLetterOf(host::ObjectId id)
{
    std::wstring letter = PlaneLetterIn(id);
    return letter.empty() ? L"A" : letter;
}

void KeepLinked(host::ObjectId object, const host::Point3d& point)
{
    LinkedCarryState& carry = LinkedCarry();
    carry.lastLinkedObject = object;
    carry.lastLinkedPoint = point;
}

// The section entry index of the record the piece and w go to: the first section of a plan,
// the current section's own entry in a section drawing; -1 without a record.
int SectionEntry(SecPlanRecord& record, int& role)
{
    int index = 0;
    role = CSecCtrl::FindPlanOfDocument(&record, host::DocumentManager::Get().Current(), &index);
    if (role == 1)
        return record.sections.empty() ? -1 : 0;
    return role == 2 ? index : -1;
}

void StoreInRecord(SecPlanRecord& record, int index, host::ObjectId piece, const host::Point3d& w)
{
    const std::size_t at = static_cast<std::size_t>(index);
    if (record.objectIds.size() <= at)
        record.objectIds.resize(at + 1);
    if (record.origins.size() <= at)
        record.origins.resize(at + 1);
    record.objectIds[at] = piece;
    record.origins[at] = w;
    CSecCtrl::RegisterPlan(record);
}

}  // namespace

void ClearLinkedObject()
{
    KeepLinked({}, {});
}

void TakeSectionPlaneOffset(RouteStartCall& call)
{
    host::Document* plan = LinkedDocumentOfCurrent();
    if (plan == nullptr)
        return;
    host::ObjectId linked;
    host::Point3d origin;
    bool measured = false;
    {
        const PlaneDocumentFrame frame(plan, PlaneDocumentFrame::Mode::LockOnly);
        if (!frame.IsOpen() ||
            DuctCore_GetPlaneLinkPoint(call.object, *plan, nullptr, &linked, nullptr, 0, 0) != 0 ||
            linked.IsNull() || DuctCore_GetOriginPoint(linked, origin) != 0)
            return;
        measured = true;
        if (DuctCore_GetPartKind(linked) == kLinkStraightPiece) {
            // An oblique plan piece gives the section no frame to measure the route against.
            const std::vector<host::Point3d> ends = ConnectPointsOf(linked);
            if (ends.size() >= 2) {
                const double turned = KXComn_AngleAptitude(
                    std::round(RootComn_Get2PointAngle(ends[1], ends[0]) - call.route.BaseAngle));
                const long whole = std::lround(turned) % 360;
                measured = whole % 90 == 0;
            }
        }
    }
    if (!measured)
        return;
    double spacing = 0.0;
    (void)DuctCore_SetOffsetFromPoint(origin, spacing);
}

void TakeEquipmentLink(RouteStartCall& call)
{
    host::Document* linked = LinkedDocumentOfCurrent();
    if (linked == nullptr)
        return;
    // Only the point: the route is tied to no object there until its first commit.
    host::Point3d point;
    if (KxceComn_GetPlaneLink(call.object, *linked, &point) == 0)
        LinkedCarry().lastLinkedPoint = point;
}

void TakeRiserSymbolLink(RouteStartCall& call, const host::Point3d& w, bool useStoredPoint)
{
    host::Document* linked = LinkedDocumentOfCurrent();
    if (linked == nullptr)
        return;
    host::Point3d point;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(call.object, *linked, &point, &counterpart) != 0)
        return;
    const PlaneDocumentFrame frame(linked, PlaneDocumentFrame::Mode::LockOnly);
    if (!frame.IsOpen() || DuctCore_GetPartKind(counterpart) != kLinkStraightPiece)
        return;
    if (useStoredPoint)
        point = call.route.SectionStartPoint;
    else if (call.route.SectionDirection != L"F")
        point.x = w.x;
    KeepLinked(counterpart, point);
}

void SelectSectionDirection(tarvo::duct::DuctPaletteModel& palette, const std::wstring& letter)
{
    palette.SelectViewDirection(letter);
}

std::wstring SectionDirectionOf(tarvo::duct::DuctPaletteModel& palette)
{
    static const wchar_t* const kLetters[] = {L"A", L"B", L"C", L"D", L"F"};
    const int index = palette.FieldRow(tarvo::duct::DuctPaletteField::ViewDirection);
    return index >= 0 && index < 5 ? kLetters[index] : L"A";
}

void TakePieceLink(RouteStartCall& call, const host::Point3d& w)
{
    host::Document* linked = LinkedDocumentOfCurrent();
    if (linked == nullptr)
        return;
    // The point of w in the linked document when the plan is turned against the section.
    std::optional<host::Point3d> turned;
    if (call.route.BaseAngle != 0.0) {
        if (call.section) {
            turned = DuctCore_RouteToWorld(w);
        } else {
            std::wstring height;
            DuctCore_GetCenterHeightText(height, &call.palette);
            turned = DuctCore_WorldToRoute(w, host::WtoF(height.c_str()));
        }
    }
    host::Point3d v;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(call.object, *linked, &v, &counterpart,
                              turned ? &*turned : nullptr) != 0)
        return;
    SecPlanRecord record;
    int role = 0;
    const int entry = SectionEntry(record, role);
    if (entry >= 0)
        StoreInRecord(record, entry, call.object, w);
    std::wstring letter;
    if (role == 1) {
        const PlaneDocumentFrame frame(linked, PlaneDocumentFrame::Mode::LockOnly);
        letter = frame.IsOpen() ? PlaneLetterOf(counterpart) : L"A";
        if (letter == L"A")
            v.x = w.x;
        else if (letter == L"B")
            v.x = w.y;
        else if (letter == L"C")
            v.x = -w.x;
        else if (letter == L"D")
            v.x = -w.y;
    } else {
        letter = PlaneLetterOf(call.object);
        if (letter == L"A")
            v.x = w.x;
        else if (letter == L"B")
            v.y = w.x;
        else if (letter == L"C")
            v.x = -w.x;
        else if (letter == L"D")
            v.y = -w.x;
    }
    if (letter == L"F" && turned)
        v = *turned;
    KeepLinked(counterpart, v);
}

void TakeSlopedFarEnd(RouteStartCall& call, const host::Point3d& farEnd)
{
    if (call.section)
        return;
    host::ObjectIdList joined;
    int count = 0;
    const host::ObjectId group = RuleComn_getGroupID(call.object, 2);
    if (group.IsNull() ||
        RootComn_GetConnectBlock5(group, call.object, farEnd, joined, &count, 0, 0) < 0)
        return;
    for (const host::ObjectId part : joined) {
        if (part == call.object)
            continue;
        host::ObjectId plane;
        if (DuctCore_GetPlaneId2(part, plane) != 0 || plane.IsNull())
            return;
        host::Point3d start;
        DuctCore_GetPlaneConnectPoint(plane, farEnd, start);
        SetSectionRouteStartPoint(start);
        return;
    }
}

}  // namespace tarvo::duct

int DuctCore_TakeRiserHeightFromLink(host::ObjectId symbol, tarvo::duct::DuctPaletteModel* palette)
{
    using namespace tarvo::duct;
    host::Document* linked = LinkedDocumentOfCurrent();
    if (palette == nullptr || linked == nullptr)
        return -1;
    std::wstring level;
    {
        const PlaneDocumentFrame frame(linked, PlaneDocumentFrame::Mode::LockOnly);
        const std::optional<host::ObjectId> counterpart = frame.LinkTargetOf(symbol);
        if (!counterpart)
            return -1;
        DuctCore_GetAttrValue(*counterpart, L"S401", level);
    }
    if (level.empty())
        return -1;
    DuctCore_SetHeightCombo(level, palette);
    palette->m_strFL = level;
    return 0;
}

int DuctCore_TakeRiserSideFromLink(host::ObjectId symbol, tarvo::duct::DuctPaletteModel* palette)
{
    using namespace tarvo::duct;
    if (palette == nullptr || !tarvo::duct::InSectionDrawing())
        return 0;
    std::wstring letter;
    if (host::Document* plan = LinkedDocumentOfCurrent(); plan != nullptr) {
        const PlaneDocumentFrame frame(plan, PlaneDocumentFrame::Mode::LockOnly);
        if (const std::optional<host::ObjectId> counterpart = frame.LinkTargetOf(symbol))
            letter = PlaneLetterIn(*counterpart);
    }
    if (!letter.empty())
        SelectSectionDirection(*palette, letter);
    return DuctEngine().route.SectionStartPointStored ? 1 : 0;
}

int DuctCore_ApplyRouteProperties(tarvo::duct::DuctPaletteModel* palette, int mode)
{
    if (palette == nullptr || DuctCore_SetRouteAttrTablePath(palette) != 0)
        return -1;
    return DuctCore_ApplyRouteProfile(palette, mode);
}
