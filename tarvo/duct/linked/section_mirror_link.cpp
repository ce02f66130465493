// The plan counterparts of a rising or dropping route drawn in a linked section drawing.
#include "tarvo/duct/linked/section_mirror_link.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/view.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMirrorEquipmentKind = 0;
constexpr int kMirrorPieceKind = 1;
constexpr int kMirrorRiserKind = 5;
constexpr int kMirrorSlopeKind = 51;
constexpr int kMirrorRiserTopKind = 52;
constexpr int kMirrorDuctGroupKind = 2;
constexpr int kMirrorStandChangeKind = 0;
constexpr double kMirrorRayLength = 100.0;
constexpr double kMirrorSamePointTolerance = 0.5;

using tarvo::duct::JoinMirrorGroup;
using tarvo::duct::MirrorRouteAt;

// Every plan object made or changed goes to the 3D view and the caller's list.
struct Publisher {
    host::ObjectIdList* out = nullptr;
    void operator()(host::ObjectId id, int kind = tarvo::duct::kChangedIn3D) const
    {
        tarvo::duct::PublishMirrored(id, out, kind);
    }
};

// The plan piece rebuilt at the part, split when the part has three or more connections.
host::ObjectIdList RebuildAt(host::ObjectId planPiece, host::ObjectId part, bool threeWay)
{
    return tarvo::duct::RebuildPlanPieceAt(planPiece, part, threeWay, true);
}

bool HasThreeConnections(host::ObjectId part)
{
    return tarvo::duct::ConnectPointsOf(part).size() >= 3;
}

// The plan copy of the section symbol at point, published into the group.
host::ObjectId CopyToPlan(host::ObjectId symbol, host::ObjectId firstEnd, const std::wstring& side,
                          const host::Point3d& point, host::ObjectId group,
                          const Publisher& publish)
{
    host::ObjectId made;
    if (symbol.IsNull())
        return made;
    DuctCore_CopyPartToPlane(symbol, firstEnd, {}, side, point, &made);
    JoinMirrorGroup(group, made);
    publish(made);
    return made;
}

// The plan piece between the two plan copies, along the line from middle to end.
void MakePieceBetween(host::ObjectId source, host::ObjectId first, host::ObjectId second,
                      const host::Point3d& middle, const host::Point3d& end,
                      const host::Point3d& from, host::ObjectId group, const Publisher& publish)
{
    host::Point3d a = middle, b = end;
    (void)DuctCore_PickConnectPointOnLine(middle, end, first, a);
    (void)DuctCore_PickConnectPointOnLine(middle, end, second, b);
    host::ObjectId piece;
    if (DuctCore_MakePlaneRoute(source, {a, b, from, end}, &piece) != 0)
        return;
    JoinMirrorGroup(group, piece);
    publish(piece);
}

bool FirstPieceRises(host::ObjectId first, const host::Point3d& dragPoint)
{
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(first);
    if (points.empty())
        return false;
    const host::Point3d* farthest = &points.front();
    for (const host::Point3d& p : points)
        if (p.DistanceTo(dragPoint) > farthest->DistanceTo(dragPoint))
            farthest = &p;
    return farthest->y > dragPoint.y;
}

// The next route piece after index towards the route's end; -1 without one.
int NextPieceAfter(const host::ObjectIdList& route, int index)
{
    for (int i = index + 1; i < static_cast<int>(route.size()); ++i)
        if (DuctCore_GetPartKindDetail(MirrorRouteAt(route, i)) == kMirrorPieceKind)
            return i;
    return -1;
}

struct RouteContext {
    const host::ObjectIdList& route;
    const tarvo::duct::SectionRouteParts& parts;
    const std::wstring& side;
    host::ObjectId group;
    Publisher publish;
};

// The plan riser the route continues takes its heights from the drag point; for a route of
// three or more pieces a stand symbol carries the rest of the rise.
void ContinuePlanRiser(RouteContext& context, host::ObjectId riser, const host::Point3d& p1,
                       const host::Point3d& dragPoint)
{
    const host::ObjectIdList& route = context.route;
    const host::ObjectId first = route.front();
    const host::ObjectId last = route.back();
    double d = dragPoint.y;
    if (DuctCore_IsRoundShape(first) == 0)
        d -= host::WtoF(tarvo::duct::AttrText(last, L"S122")) / 2.0;
    const tarvo::duct::RiserHeights heights = tarvo::duct::ContinuedRiserHeights(
        tarvo::duct::AttrText(riser, L"S401"), tarvo::duct::AttrText(riser, L"S304"), d,
        context.parts.pieceCount, FirstPieceRises(first, dragPoint));

    host::StringList attrs = tarvo::duct::RecordStrings(riser, kxcomn::kAttributeApp);
    DuctCore_SetArrayAttr(attrs, L"S401", heights.s401);
    DuctCore_SetArrayAttr(attrs, L"S304", heights.s304);
    if (heights.s401Written && tarvo::duct::ElevationItemsKept())
        DuctCore_SetElevationAttrsFromHeight(attrs, heights.s401);

    const int startIndex = context.parts.startPiece;
    const int neighbourIndex = NextPieceAfter(route, startIndex);
    host::ObjectId linked = MirrorRouteAt(route, startIndex);
    host::ObjectId other = MirrorRouteAt(route, neighbourIndex);
    if (KxceComn_RouteEndsMeet(linked, other, host::WtoF(heights.s401),
                               static_cast<int>(heights.direction)) == 1)
        std::swap(linked, other);

    (void)hostutil::WriteXDataStrings(riser, kxcomn::kAttributeApp, attrs, true);
    if (!linked.IsNull())
        (void)KxceComn_SetPlane(linked, riser, nullptr, tarvo::kPlaneLinkApp);
    DuctCore_AddToRouteGroup(context.group, riser);
    context.publish(riser);

    if (context.parts.pieceCount < 3)
        return;
    double angle = GetBlockRotationDegrees(riser);
    if (DuctCore_IsSinglePlaced(riser) != 0)
        angle = tarvo::duct::FoldMirrorDegrees(angle + 90.0);
    host::ObjectId stand;
    if (DuctCore_InsertStandSymbol(angle, p1, other, d, heights.endHeight, L"01", stand) != 0)
        return;
    JoinMirrorGroup(context.group, stand);
    context.publish(stand, kMirrorStandChangeKind);
}

// The mirroring inside the plan document (current and locked); the plan point the route's plan
// end reached, when it reached one.
std::optional<host::Point3d> MirrorIntoPlan(dragdata* record, const host::ObjectIdList& route,
                                            const tarvo::duct::SectionRouteParts& parts,
                                            host::Document& plan, const std::wstring& side,
                                            host::ObjectIdList* out)
{
    const host::ObjectId last = route.back();
    const host::ObjectId first = route.front();
    const std::vector<host::Point3d> axis = tarvo::duct::LengthPointsOf(last);
    const auto lastLink = tarvo::duct::MirrorPlanLinkOf(last, plan);
    if (!lastLink || axis.size() < 2)
        return std::nullopt;
    const auto firstLink = tarvo::duct::MirrorPlanLinkOf(first, plan);
    RouteContext context{route, parts, side,
                         RuleComn_getGroupID(lastLink->id, kMirrorDuctGroupKind), Publisher{out}};

    const host::ObjectId anchor = CopyToPlan(MirrorRouteAt(route, parts.endSlope), last, side,
                                             lastLink->point, context.group, context.publish);
    if (anchor.IsNull() || !firstLink)
        return std::nullopt;
    const host::ObjectId riserTop = parts.startRiserTop >= 0
                                        ? MirrorRouteAt(route, parts.startRiserTop)
                                        : MirrorRouteAt(route, parts.secondSlope);
    const host::ObjectId startRiser = MirrorRouteAt(route, parts.startRiser);
    const host::ObjectId planFirst = firstLink->id;
    const int planFirstKind = DuctCore_GetPartKindDetail(planFirst);

    if (planFirstKind == kMirrorPieceKind) {
        const double dir = tarvo::duct::PlanDirectionOfSide(
            std::atan2(axis[1].y - axis[0].y, axis[1].x - axis[0].x), side,
            tarvo::duct::DuctEngine().baseAngleDeg);
        const host::Point3d p0 = lastLink->point;
        const host::Point3d q{p0.x + kMirrorRayLength * std::cos(dir),
                              p0.y + kMirrorRayLength * std::sin(dir), p0.z};
        const std::vector<host::Point3d> planAxis = tarvo::duct::LengthPointsOf(planFirst);
        host::Point3d x;
        if (planAxis.size() < 2 ||
            IntersectSegmentsFlat(planAxis[0], planAxis[1], p0, q, x, 3) != 0)
            return std::nullopt;
        const host::ObjectId b =
            CopyToPlan(riserTop, first, side, x, context.group, context.publish);
        host::Point3d h;
        (void)RootComn_GetOriginPoint(anchor, h);
        host::Point3d mid;
        KxceComn_MidPoint(mid, x, q);
        MakePieceBetween(startRiser, anchor, b, mid, x, h, context.group, context.publish);
        DuctCore_JoinPlanPieceAtPart(context.group, planFirst, b, route, HasThreeConnections(b),
                                     side, out);
        return x;
    }

    std::optional<host::Point3d> reached;
    if (planFirstKind == kMirrorRiserKind && parts.pieceCount >= 2 &&
        (parts.startRiserTop < 0 ||
         !IsDuctBranchTeePart(MirrorRouteAt(route, parts.startRiserTop)))) {
        ContinuePlanRiser(context, planFirst, firstLink->point,
                          record != nullptr ? record->point : host::Point3d());
        reached = firstLink->point;
    }
    host::Point3d v;
    if (RootComn_GetOriginPoint(planFirst, v) != 0)
        return reached;
    const host::ObjectId b = CopyToPlan(riserTop, last, side, v, context.group, context.publish);
    const host::Point3d p0 = lastLink->point;
    host::Point3d mid;
    KxceComn_MidPoint(mid, p0, v);
    MakePieceBetween(startRiser, anchor, b, mid, v, p0, context.group, context.publish);
    for (host::ObjectId piece : RebuildAt(lastLink->id, anchor, HasThreeConnections(anchor)))
        context.publish(piece);
    return v;
}

}  // namespace

namespace tarvo::duct {

SectionRouteParts FindSectionRouteParts(const host::ObjectIdList& route)
{
    SectionRouteParts parts;
    for (int i = static_cast<int>(route.size()) - 1; i >= 0; --i) {
        switch (DuctCore_GetPartKindDetail(route[static_cast<std::size_t>(i)])) {
            case kMirrorPieceKind:
                ++parts.pieceCount;
                parts.startPiece = i;
                break;
            case kMirrorRiserKind:
                parts.startRiser = i;
                break;
            case kMirrorRiserTopKind:
                parts.startRiserTop = i;
                break;
            case kMirrorSlopeKind:
                if (parts.endSlope < 0)
                    parts.endSlope = i;
                else if (parts.secondSlope < 0)
                    parts.secondSlope = i;
                break;
            default:
                break;
        }
    }
    return parts;
}

double PlanDirectionOfSide(double sectionRad, const std::wstring& side, double baseAngleDeg)
{
    if (side == L"A")
        return sectionRad;
    double turn = -baseAngleDeg;
    if (side == L"B")
        turn = 270.0;
    else if (side == L"C")
        turn = 180.0;
    else if (side == L"D")
        turn = 90.0;
    return FoldMirrorDegrees(sectionRad * 180.0 / std::numbers::pi - turn) * std::numbers::pi /
           180.0;
}

RiserHeights ContinuedRiserHeights(const std::wstring& s401, const std::wstring& s304, double d,
                                   int pieceCount, bool firstRises)
{
    const double h = host::WtoI(s401);
    const double i = host::WtoI(s304);
    RiserHeights heights{s401, s304};
    if (s401.empty()) {
        heights.s401 = rework::LevelText(d);
        heights.s401Written = true;
        heights.s304 = pieceCount >= 3 ? L"-" : (firstRises ? L"+" : L"-");
        heights.direction = -1.0;
        heights.endHeight = i + h;
    } else if ((s304 != L"+" && s304 != L"-") || pieceCount < 3) {
        heights.s304 = rework::LevelText(d - h);
        heights.direction = d - h;
        heights.endHeight = i + h;
    } else {
        heights.s401 = rework::LevelText(d);
        heights.s401Written = true;
        heights.direction = s304 == L"+" ? 1.0 : -1.0;
        heights.endHeight = h;
    }
    return heights;
}

}  // namespace tarvo::duct

void DuctCore_LinkSectionRouteToPlan(dragdata* record, const host::ObjectIdList& route,
                                     tarvo::duct::DuctPaletteModel* /*palette*/,
                                     host::Document& plan, const std::wstring& side,
                                     host::ObjectIdList* out)
{
    if (route.empty() || DuctCore_GetPartKindDetail(route.front()) == kMirrorEquipmentKind)
        return;
    const tarvo::duct::SectionRouteParts parts = tarvo::duct::FindSectionRouteParts(route);
    // The plan copy of the end slope symbol anchors every later step: without one the plan
    // stays as it is.
    if (DuctCore_GetPartKindDetail(route.back()) != kMirrorPieceKind || parts.startRiser < 0 ||
        parts.endSlope < 0)
        return;
    const int suspendedBefore = tarvo::Queue3D().gbl3DSuspend;
    KxceComn_Suspend3D(1, false);
    std::optional<host::Point3d> reached;
    {
        const tarvo::PartnerDocumentScope inPlan(plan);
        if (inPlan.IsOpen())
            reached = MirrorIntoPlan(record, route, parts, plan, side, out);
    }
    KxceComn_Suspend3D(suspendedBefore, false);
    if (reached)
        (void)host::CentreDocumentViewOn(plan, *reached);
}

void DuctCore_JoinPlanPieceAtPart(host::ObjectId& group, host::ObjectId planPiece,
                                  host::ObjectId newPart, const host::ObjectIdList& route,
                                  bool threeWay, const std::wstring& side, host::ObjectIdList* out)
{
    DuctCore_AddToRouteGroup(group, planPiece);
    const host::ObjectIdList rebuilt = RebuildAt(planPiece, newPart, threeWay);
    if (rebuilt.empty())
        return;
    if (!route.empty())
        tarvo::duct::LinkWithSide(route.front(), rebuilt.front(), side);
    const Publisher publish{out};
    for (host::ObjectId piece : rebuilt)
        publish(piece);
}

int DuctCore_PickConnectPointOnLine(const host::Point3d& p0, const host::Point3d& p1,
                                    host::ObjectId part, host::Point3d& out)
{
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(part);
    const host::Point3d* best = nullptr;
    for (const host::Point3d& p : points) {
        const bool candidate = points.size() == 1 ||
                               p.DistanceTo(p0) <= kMirrorSamePointTolerance ||
                               RuleComn_isDirection(p0, p, p0, p1, true);
        if (candidate && (best == nullptr || p.DistanceTo(p0) < best->DistanceTo(p0)))
            best = &p;
    }
    if (best == nullptr)
        return -1;
    out = *best;
    return 0;
}

void DuctCore_AddToRouteGroup(host::ObjectId& group, host::ObjectId part)
{
    const host::ObjectId own = RootComn_GetRootGroups2(part, kMirrorDuctGroupKind);
    if (!own.IsNull() && own == group)
        return;
    if (!own.IsNull() && !group.IsNull()) {
        (void)RootComn_MakeGroup({part}, {group, own});
        group = RootComn_GetRootGroups2(part, kMirrorDuctGroupKind);
    } else if (!own.IsNull()) {
        group = own;
        return;
    }
    JoinMirrorGroup(group, part);
}
