// Keeping the linked drawing in step after every flexible-duct route step.
#include "tarvo/flexduct/linked/flex_linked_update.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/linked/flex_plan_makers.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/flexduct/linked/section_mirror_flex.h"
#include "tarvo/flexduct/kduct/kduct_rise_states.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/geom/angles.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using tarvo::flexduct::FlexLinkedFlags;
using tarvo::flexduct::FlexLinkedUpdateFlags;

constexpr int kLinkedEquipmentKind = 0;
constexpr int kLinkedPieceKind = 1;
constexpr int kLinkedElbowKind = 2;
constexpr int kLinkedTeeKind = 3;
constexpr int kLinkedStandKind = 5;
constexpr int kLinkedHopperKind = 10;
// Has the same value as the elbow kind but belongs to another scale: it is passed only to
// RuleComn_getGroupID.
constexpr int kLinkedGroupKind = 2;
// Largest distance, in drawing units, at which two plan points still count as the same end in
// FlexJoinMovesFirstEnd.
constexpr double kLinkedEndTolerance = 0.005;
// A result of LevelPieceAfterStart, not a part kind. It has to stay different from 0 and -1, since
// the caller returns those two as they are and goes on to StandAfterStart for this one.
constexpr int kLinkedVerticalPiece = 1;

bool IsLinkedRiserSymbolKind(int kind)
{
    return kind >= 51 && kind <= 53;
}

// Sets the flag for the scope and clears it on every way out.
class LinkedBusyScope {
public:
    // The destructor writes 0 rather than the earlier value, so these scopes must not be nested:
    // the inner one would clear the flag while the outer step still runs.
    LinkedBusyScope() { FlexLinkedUpdateFlags().linkedUpdateBusy = 1; }
    ~LinkedBusyScope() { FlexLinkedUpdateFlags().linkedUpdateBusy = 0; }
    LinkedBusyScope(const LinkedBusyScope&) = delete;
    LinkedBusyScope& operator=(const LinkedBusyScope&) = delete;
};

// The direction code of the palette's section list (the window's selection, else the record's).
std::wstring LinkedDirectionCode(const CKDuctView& palette)
{
    const std::wstring shown =
        palette.m_sectionLetter.empty() ? palette.m_direction.SelectedText() : palette.m_sectionLetter;
    return tarvo::DirectionCodeOf(shown);
}

tarvo::flexduct::LinkedSpacingReader& SpacingReader()
{
    static tarvo::flexduct::LinkedSpacingReader reader = nullptr;
    return reader;
}

// The reference-line spacing of the palette window's edit field; 0 for the record alone.
double LinkedReferenceSpacing(const CKDuctView& palette)
{
    const tarvo::flexduct::LinkedSpacingReader reader = SpacingReader();
    return reader != nullptr ? reader(palette) : 0.0;
}

host::Point3d LinkedDragPoint(const dragdata* drag, const CKDuctView& palette)
{
    if (drag != nullptr)
        return drag->point;
    if (palette.m_pDrag != nullptr)
        return palette.m_pDrag->Data().point;
    return {};
}

// Where a route part ends for the pair record: a route piece's second route point, else its
// insertion point.
host::Point3d LinkedPartEnd(host::ObjectId part)
{
    host::Point3d start;
    host::Point3d end;
    // RuleComn_rootPoint is asked only for route pieces, and a failure there falls through to the
    // insertion point below.
    if (KDuctCore_GetPartKindDetail(part) == kLinkedPieceKind &&
        RuleComn_rootPoint(part, start, end, false) == 0)
        return end;
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

bool LinkedNameStarts(host::ObjectId part, const wchar_t* prefix)
{
    return host::StartsWithCaseless(tarvo::duct::PartNameOf(part), prefix);
}

// The last position of a part whose name begins with the prefix; -1 when none.
int LinkedLastIndexOf(const host::ObjectIdList& ids, const wchar_t* prefix)
{
    // The decrement sits in the test because the index is unsigned: for three parts it visits 2,
    // 1, 0 and then stops, and an empty list is not indexed at all.
    for (std::size_t i = ids.size(); i-- > 0;)
        if (LinkedNameStarts(ids[i], prefix))
            return static_cast<int>(i);
    return -1;
}

// The plan object a route step joins, as read before it is erased.
struct LinkedJoined {
    int kind = 0;  // 1 a route piece was joined, 5 a stand, 0 none
    host::ObjectId group;
    // For a route piece u and v are the connection points, w and k the length points in the same
    // order; for a stand only u is set, to its insertion point.
    host::Point3d u, v, w, k;
    double height = 0.0;
    double level = 0.0;     // a stand's S401
    double angleDeg = 0.0;  // a stand's rotation, turned by 90 when it is placed alone
};

// Reads the object named by the handle and then erases it, so whatever a later step needs of it
// must be stored in the result before the erase at the end. The caller opens the linked drawing
// first. UpdatePlanFromSection picks its step by the kind returned; a missing or unknown handle
// gives kind 0 and erases nothing.
LinkedJoined TakeJoinedObject(host::Database& linked, const std::wstring* handle, bool inSection,
                              std::size_t routeSize)
{
    LinkedJoined joined;
    if (handle == nullptr || handle->empty())
        return joined;
    const host::ObjectId object = tarvo::IdOfHandleText(linked, *handle);
    if (object.IsNull())
        return joined;
    // Set for whatever object was found; only the stand case below changes it. In a plan step
    // nothing more is read, and the section counterpart is simply erased.
    joined.kind = 1;
    if (inSection) {
        joined.group = RuleComn_getGroupID(object, kLinkedGroupKind);
        const int kind = KDuctCore_GetPartKindDetail(object);
        if (kind == kLinkedStandKind) {
            joined.kind = kLinkedStandKind;
            if (routeSize > 1)
                for (const host::ObjectId other : tarvo::duct::ConnectedInGroup(joined.group, object))
                    (void)RuleComn_eraseAll(other);
            (void)RootComn_GetOriginPoint(object, joined.u);
            joined.height = host::WtoF(tarvo::duct::AttrText(object, L"S122"));
            joined.level = host::WtoF(tarvo::duct::AttrText(object, L"S401"));
            // The rotation comes in radians: pi/2 becomes 90, and 180 once the turn for a stand
            // placed alone is added. StandAtRouteEnd passes the sum on as the new stand's angle.
            if (auto reference = host::OpenForRead<host::BlockReference>(object))
                joined.angleDeg = reference->RotationRad() * 180.0 / host::kPi;
            if (KDuctCore_IsSinglePlaced(object) != 0)
                joined.angleDeg += 90.0;
        } else if (kind == kLinkedPieceKind) {
            const std::vector<host::Point3d> ends = tarvo::duct::ConnectPointsOf(object);
            std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(object);
            // A piece without two length points is measured between its connection points instead.
            // Both pairs keep their order, since ContinuePlanPiece moves u with w and v with k.
            if (lengths.size() < 2)
                lengths = ends;
            if (ends.size() >= 2) {
                joined.u = ends[0];
                joined.v = ends[1];
            }
            if (lengths.size() >= 2) {
                joined.w = lengths[0];
                joined.k = lengths[1];
            }
            std::wstring shape = tarvo::duct::AttrText(object, L"S016");
            if (shape.empty())
                shape = tarvo::duct::AttrText(object, L"S041");
            // For another shape the height stays 0, and ContinuePlanPiece then takes the drag
            // height itself as the level.
            if (shape == L"KAKU")
                joined.height = host::WtoF(tarvo::duct::AttrText(object, L"S122"));
        }
    }
    // Its new counterpart replaces it.
    (void)RuleComn_eraseAll(object);
    return joined;
}

// Section step of one or two parts drawn on from a plan route piece: the piece is drawn again
// with the moved end; links both ways, the level and length items, group, hidden lines and 3D.
int ContinuePlanPiece(const dragdata* drag, const host::ObjectIdList& routeIds, CKDuctView& palette,
                      const LinkedJoined& joined, const std::wstring& code)
{
    using namespace tarvo::flexduct;
    const LinkedBusyScope busy;
    const host::Point3d dragPoint = LinkedDragPoint(drag, palette);
    const host::ObjectId last = routeIds.back();
    // Half the joined piece's height is taken off the drag height: at y 2500 with height 300 the
    // level is 2350. The fraction is dropped, as S401 is written as a whole number.
    const std::wstring level =
        std::to_wstring(static_cast<long long>(std::trunc(dragPoint.y - joined.height / 2.0)));
    const std::vector<host::Point3d> section = tarvo::duct::ConnectPointsOf(last);
    bool atStart = false;
    if (section.size() >= 2)
        atStart = FlexJoinMovesFirstEnd(section[0], section[1], joined.u, joined.v, code);
    // One end moves and its length point goes with it; the other pair keeps the joined piece's old
    // position, so the connection on that side stays put.
    host::Point3d u = joined.u, v = joined.v, w = joined.w, k = joined.k;
    const double p = std::trunc(dragPoint.x);
    if (atStart) {
        u = FlexMovedPlanEnd(u, p, code);
        w = FlexMovedPlanEnd(w, p, code);
    } else {
        v = FlexMovedPlanEnd(v, p, code);
        k = FlexMovedPlanEnd(k, p, code);
    }
    // The four points go in as connection start and end, then length start and end. A failure or a
    // null id returns before links, group and items are touched.
    host::ObjectId made;
    if (KDuctCore_MakePlaneRoute(last, {u, v, w, k}, &made, nullptr) != 0 || made.IsNull())
        return -1;
    const host::StringList letter{code};
    (void)KxceComn_SetPlane(made, last, &letter, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(last, made, nullptr, tarvo::kPlaneLinkApp);
    if (!joined.group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(joined.group, made, name);
    }
    (void)DuctCore_SetEntityAttr(made, L"S401", level);
    (void)DuctCore_SetEntityAttr(made, L"S304",
                                 std::to_wstring(static_cast<long long>(w.DistanceTo(k))));
    (void)KxceComn_AutoHideEntity(made);
    KxceComn_Draw3D(made, 2, 1);
    // KDuctCore_DragPart copies these two into the live record after a section step, so they must
    // name the end that moved: w when the first end did, else k.
    palette.m_planEndId = made;
    palette.m_planEndPoint = atStart ? w : k;
    return 0;
}

// The plan link point and object of a section part; none without a link.
struct LinkedPlanPoint {
    host::Point3d point;
    host::ObjectId object;
};
std::optional<LinkedPlanPoint> LinkedPlanPointOf(host::ObjectId sectionPart, host::Document& plan)
{
    LinkedPlanPoint link;
    if (KxceComn_GetPlaneLink(sectionPart, plan, &link.point, &link.object) != 0 ||
        link.object.IsNull())
        return std::nullopt;
    return link;
}

// Section step of one or two parts after equipment or a symbol ending in a level or inclined
// piece: a plan piece from the plan point of the part before along the letter, its level, length
// and (inclined) slope written, linked both ways, joined to the plan group. kLinkedVerticalPiece
// for a vertical piece, which StandAfterStart takes.
int LevelPieceAfterStart(const host::ObjectIdList& routeIds, CKDuctView& palette,
                         host::Document& plan, const std::wstring& code, int kkIndex)
{
    using namespace tarvo::flexduct;
    if (routeIds.size() < 2)
        return -1;
    const host::ObjectId last = routeIds.back();
    const std::vector<host::Point3d> ends = tarvo::duct::ConnectPointsOf(last);
    const std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(last);
    if (ends.size() < 2 || lengths.size() < 2)
        return -1;
    // Rounding before the remainder matters: 359.6 rounds to 360 and becomes 0, so it counts as
    // level. A piece within half a degree of upright is left to the stand step.
    const int angle =
        static_cast<int>(std::lround(RootComn_Get2PointAngle(ends[1], ends[0]))) % 360;
    if (angle == 90 || angle == 270)
        return kLinkedVerticalPiece;
    const bool inclined = angle != 0 && angle != 180;
    // A piece can round to level and still differ in height: over 1000 units, 0.4 degrees rises
    // about 7, well beyond 0.1, and is refused.
    if (!inclined && std::abs(ends[0].y - ends[1].y) > 0.1)
        return -1;
    // Opened before the link lookup and kept until return, because the piece, its group entry and
    // its items are made in the plan.
    const tarvo::PartnerDocumentScope inPlan(plan);
    if (!inPlan.IsOpen())
        return -1;
    const std::optional<LinkedPlanPoint> before = LinkedPlanPointOf(routeIds[routeIds.size() - 2], plan);
    if (!before)
        return -1;
    const LinkedBusyScope busy;
    const host::Point3d& s = ends[0];
    const host::Point3d& m = before->point;
    host::Point3d r;
    // Start of the piece in the plan. The section's x fixes one plan axis and the linked plan
    // point the other: with s.x 800 and m at (300, 450), A gives (800, 450), B (300, 800), C
    // (-800, 450) and D (300, -800).
    if (code == L"A")
        r = {s.x, m.y, 0.0};
    else if (code == L"B")
        r = {m.x, s.x, 0.0};
    else if (code == L"C")
        r = {-s.x, m.y, 0.0};
    else if (code == L"D")
        r = {m.x, -s.x, 0.0};
    const double length = lengths[0].DistanceTo(lengths[1]);
    const double a = FlexPlanPieceDirection(RootComn_Get2PointAngle(lengths[1], lengths[0]), code);
    const double rad = a * host::kPi / 180.0;
    host::Point3d z{r.x + length * std::cos(rad), r.y + length * std::sin(rad), 0.0};
    // In plan an inclined piece covers only its horizontal run. At 30 degrees and length 1000
    // under A the end lies 866 from r along x, and y keeps its value; under B the angle is 120,
    // whose sine gives the same 866 along y.
    if (inclined)
        z = code == L"A" || code == L"C" ? host::Point3d{r.x + length * std::cos(rad), r.y, 0.0}
                                         : host::Point3d{r.x, r.y + length * std::sin(rad), 0.0};
    // The piece connects at the port of the part before that lies nearest r, while r remains the
    // start for the length. Without ports r serves for both.
    host::Point3d from = r;
    const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(before->object);
    if (!ports.empty())
        from = *std::min_element(ports.begin(), ports.end(),
                                 [&](const host::Point3d& x, const host::Point3d& y) {
                                     return x.DistanceTo(r) < y.DistanceTo(r);
                                 });
    host::ObjectId made;
    if (KDuctCore_MakePlaneRoute(last, {from, z, r, z}, &made, nullptr) != 0 || made.IsNull())
        return -1;
    const host::StringList letter{code};
    (void)KxceComn_SetPlane(made, last, &letter, tarvo::kPlaneLinkApp);
    const host::ObjectId group = RuleComn_getGroupID(before->object, kLinkedGroupKind);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, made, name);
    }
    (void)DuctCore_SetEntityAttr(
        made, L"S401",
        FlexPieceLevelText(ends[0].y, ends[1].y,
                           host::WtoF(tarvo::duct::AttrText(last, L"S122")), kkIndex, inclined));
    // Measured on the piece that was made rather than from the points asked for, so S304 follows
    // what the maker drew.
    const std::vector<host::Point3d> madeLengths = tarvo::duct::LengthPointsOf(made);
    if (madeLengths.size() >= 2)
        (void)DuctCore_SetEntityAttr(
            made, L"S304",
            std::to_wstring(static_cast<long long>(madeLengths[0].DistanceTo(madeLengths[1]))));
    if (inclined)
        (void)DuctCore_SetEntityAttr(made, L"S402", FlexInclineText(ends[0], ends[1]));
    (void)KxceComn_AutoHideEntity(made);
    KxceComn_Draw3D(made, 2, 1);
    palette.m_planEndId = made;
    palette.m_planEndPoint = z;
    return 0;
}

// Section step of one or two parts ending at a plan stand: a new stand at the old one's place
// spanning the section part's ends (the end nearer the old stand's level first), in the plan
// group, linked both ways, its parameter list copied onto the section part.
int StandAtRouteEnd(const host::ObjectIdList& routeIds, CKDuctView& palette, host::Document& plan,
                    const LinkedJoined& joined, const std::wstring& code)
{
    const host::ObjectId last = routeIds.back();
    const std::vector<host::Point3d> ends = tarvo::duct::ConnectPointsOf(last);
    // The end whose height is nearest the old stand's level goes first. With level 2000 and ends
    // at 3500 and 2100 the differences are 1500 and 100, so the stand gets 2100, then 3500. On a
    // tie the second end goes first; with fewer than two ends both heights stay 0.
    double nearer = 0.0;
    double other = 0.0;
    if (ends.size() >= 2) {
        const bool firstNearer =
            std::abs(ends[0].y - joined.level) < std::abs(ends[1].y - joined.level);
        nearer = firstNearer ? ends[0].y : ends[1].y;
        other = firstNearer ? ends[1].y : ends[0].y;
    }
    const tarvo::PartnerDocumentScope inPlan(plan);
    if (!inPlan.IsOpen())
        return -1;
    const LinkedBusyScope busy;
    host::ObjectId stand;
    if (KDuctCore_InsertStandSymbol(joined.angleDeg, joined.u, last, nearer, other, &stand) != 0 ||
        stand.IsNull())
        return -1;
    if (!joined.group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(joined.group, stand, name);
    }
    const host::StringList letter{code};
    (void)KxceComn_SetPlane(stand, last, &letter, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(last, stand, nullptr, tarvo::kPlaneLinkApp);
    // An empty list is not written, so the section part keeps the parameters it has.
    const host::StringList para = tarvo::duct::RecordStrings(stand, L"KX_DUCTPARA");
    if (!para.empty())
        (void)hostutil::WriteXDataStrings(last, L"KX_DUCTPARA", para);
    KxceComn_Draw3D(stand, 0, 1);
    palette.m_planEndId = stand;
    palette.m_planEndPoint = joined.u;
    return 0;
}

// Section step of one or two parts after equipment or a symbol ending in a vertical piece: a
// stand at the plan point of the part before, moved to the drag position along the letter and
// snapped to the linked part; a plan piece there is cut at it.
int StandAfterStart(const dragdata* drag, const host::ObjectIdList& routeIds, CKDuctView& palette,
                    host::Document& plan, const std::wstring& code, host::ObjectIdList* resultIds)
{
    using namespace tarvo::flexduct;
    const host::ObjectId last = routeIds.back();
    const std::vector<host::Point3d> ends = tarvo::duct::ConnectPointsOf(last);
    if (ends.size() < 2 || routeIds.size() < 2)
        return -1;
    const tarvo::PartnerDocumentScope inPlan(plan);
    if (!inPlan.IsOpen())
        return -1;
    const std::optional<LinkedPlanPoint> before =
        LinkedPlanPointOf(routeIds[routeIds.size() - 2], plan);
    if (!before)
        return -1;
    const LinkedBusyScope busy;
    const double q = LinkedDragPoint(drag, palette).x;
    const FlexStandPlace place = FlexStandPlaceOf(before->point, q, code);
    host::Point3d at = place.point;
    host::ObjectId linked = before->object;
    host::Point3d snapped;
    // The snap is optional: when no near connection point is found, the stand stays at the place
    // worked out from the letter and the drag.
    if (KxComn_GetNearConnectPoint(linked, at, snapped, nullptr) == 0)
        at = snapped;
    host::ObjectId stand;
    // Lower height first, then the upper, whichever way the vertical piece was drawn.
    // StandAtRouteEnd orders them by the old stand's level instead.
    if (KDuctCore_InsertStandSymbol(place.angleDeg, at, last, std::min(ends[0].y, ends[1].y),
                                    std::max(ends[0].y, ends[1].y), &stand) != 0 ||
        stand.IsNull())
        return -1;
    const host::ObjectId group = RuleComn_getGroupID(before->object, kLinkedGroupKind);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, stand, name);
    }
    const host::StringList letter{code};
    if (KDuctCore_GetPartKindDetail(before->object) == kLinkedPieceKind) {
        const host::ObjectIdList cut =
            tarvo::duct::RebuildPlanPieceAt(before->object, stand, true, true);
        const std::size_t n = routeIds.size();
        // fromEnd counts back from the end of the route, 1 being the newest part. The guard keeps
        // the unsigned subtraction from wrapping when the route is shorter than that.
        const auto linkCut = [&](host::ObjectId piece, std::size_t fromEnd) {
            if (n < fromEnd)
                return;
            const host::ObjectId part = routeIds[n - fromEnd];
            (void)KxceComn_SetPlane(piece, part, &letter, tarvo::kPlaneLinkApp);
            (void)KxceComn_SetPlane(part, piece, nullptr, tarvo::kPlaneLinkApp);
            KxceComn_Draw3D(piece, 2, 0);
        };
        if (cut.size() == 1)
            linkCut(cut[0], 3);
        else if (cut.size() >= 2) {
            linkCut(cut[0], 4);
            linkCut(cut[1], 3);
        }
    }
    KxceComn_Draw3D(stand, 0, 0);
    if (resultIds != nullptr)
        resultIds->push_back(stand);
    (void)KxceComn_SetPlane(stand, last, &letter, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(last, stand, nullptr, tarvo::kPlaneLinkApp);
    (void)KxceComn_AutoHideEntity(stand);
    KxceComn_Draw3D(stand, 2, 1);
    palette.m_planEndId = stand;
    palette.m_planEndPoint = at;
    (void)host::CentreCurrentViewOn(at);
    return 0;
}

// The section branch: plan counterparts of the parts drawn in the section.
int UpdatePlanFromSection(dragdata* drag, const host::ObjectIdList& routeIds, CKDuctView& palette,
                          host::Document& plan, const LinkedJoined& joined,
                          const host::ViewParams& view, const std::wstring& code, int mode,
                          host::ObjectIdList* resultIds)
{
    FlexLinkedFlags& flags = FlexLinkedUpdateFlags();
    // Mode 2 hands the whole route to the counterpart maker; the later checks and the joined
    // object play no part, and its outcome is not reported.
    if (mode == 2) {
        KDuctCore_MakePlanCounterparts(drag, routeIds, palette, plan, code, resultIds);
        return 0;
    }
    const int lastKind = KDuctCore_GetPartKindDetail(routeIds.back());
    // Positions rather than mere presence: 0 means the last such part opens the route, -1 that
    // there is none. Both readings are used below.
    const int kkIndex = LinkedLastIndexOf(routeIds, L"KK");
    const int rbIndex = LinkedLastIndexOf(routeIds, L"RB");
    // Each way through this block returns, so the steps after it see one or two parts.
    if (routeIds.size() >= 3) {
        if (flags.sizeChangeJoin != 0)
            return -1;
        // A whole route list whose newest part has its plan counterpart already (the commit's
        // update after its segment steps) is not mirrored a second time.
        if (flags.wholeRouteUpdate != 0 && LinkedPlanPointOf(routeIds.back(), plan))
            return -1;
        const LinkedBusyScope busy;
        // An elbow is mirrored only when the last KK or RB part stands first in the route; a route
        // piece needs no such start.
        if (lastKind == kLinkedPieceKind ||
            (lastKind == kLinkedElbowKind && (kkIndex == 0 || rbIndex == 0))) {
            // The plan side of the section route: one body with the mirror of a section route.
            host::ViewParams moved = view;
            const int startKind = joined.kind == kLinkedStandKind ? kLinkedStandKind : joined.kind;
            KDuctCore_MirrorSectionRouteToPlan(drag, routeIds, plan, code, &palette, startKind,
                                               joined.u, &moved, host::ObjectId(), 0, resultIds);
            return 0;
        }
        // A tee placed while a joint is being created counts as success with nothing drawn, where
        // the remaining kinds report -1.
        if (lastKind == kLinkedTeeKind && KDuctCore_IsCreatingJoint() != 0)
            return 0;
        return -1;
    }
    // ContinuePlanPiece opens no partner scope of its own, so it has to be opened here; the stand
    // and level steps open theirs.
    if (joined.kind == 1) {
        const tarvo::PartnerDocumentScope inPlan(plan);
        if (!inPlan.IsOpen())
            return -1;
        return ContinuePlanPiece(drag, routeIds, palette, joined, code);
    }
    if (joined.kind == kLinkedStandKind)
        return StandAtRouteEnd(routeIds, palette, plan, joined, code);
    // Nothing was joined, so the route must hold a KK or RB part and end in a piece.
    // LevelPieceAfterStart tests the angle before it makes anything, which is why trying
    // StandAfterStart next cannot leave two counterparts.
    if (joined.kind == 0 && (kkIndex != -1 || rbIndex != -1) && lastKind == kLinkedPieceKind) {
        const int level = LevelPieceAfterStart(routeIds, palette, plan, code, kkIndex);
        if (level != kLinkedVerticalPiece)
            return level;
        return StandAfterStart(drag, routeIds, palette, plan, code, resultIds);
    }
    return -1;
}

// The section document's group of kind 2 of the first section counterpart of the collected parts.
host::ObjectIdList AddConnectedRouteParts(const host::ObjectIdList& collected,
                                          const host::ObjectIdList& routeIds,
                                          host::Document& section)
{
    // Grows while the loop runs over the unchanged input, so parts added here do not pull in
    // neighbours of their own. Route pieces among the input bring in none either.
    host::ObjectIdList all = collected;
    for (const host::ObjectId part : collected) {
        if (KDuctCore_GetPartKindDetail(part) == kLinkedPieceKind)
            continue;
        host::ObjectIdList touching;
        if (RootComn_GetConnectBlock4(routeIds, part, touching, 0, 0) != 0)
            continue;
        for (const host::ObjectId other : touching) {
            if (std::find(all.begin(), all.end(), other) != all.end())
                continue;
            all.push_back(other);
            host::ObjectId old;
            // An old section counterpart is erased first, since the part is about to be drawn
            // again there and would otherwise show twice. The section is opened only for this
            // erase.
            if (KxceComn_GetPlaneLink(other, section, nullptr, &old) == 0 && !old.IsNull()) {
                const tarvo::PartnerDocumentScope inSection(section);
                if (inSection.IsOpen())
                    (void)RuleComn_eraseAll(old);
            }
        }
    }
    return all;
}

// Plan parts of an end-on duct ("断面:" 奥行ﾀﾞｸﾄ) whose section counterpart is a route piece: the
// section pieces of their neighbours in the route are rebuilt against it, the first linked back.
void RebuildEndOnNeighbours(const host::ObjectIdList& collected, const host::ObjectIdList& routeIds,
                            host::Document& section)
{
    bool rebuilt = false;
    for (const host::ObjectId object : collected) {
        std::wstring view;
        if (DuctCore_GetDuctParaItem(object, L"断面:", view) != 0 || view != L"奥行ﾀﾞｸﾄ")
            continue;
        host::ObjectId counterpart;
        if (KxceComn_GetPlaneLink(object, section, nullptr, &counterpart) != 0 ||
            counterpart.IsNull() || KDuctCore_GetPartKindDetail(counterpart) != kLinkedPieceKind)
            continue;
        host::ObjectIdList touching;
        if (RootComn_GetConnectBlock4(routeIds, object, touching, 0, 0) != 0)
            continue;
        for (const host::ObjectId other : touching) {
            host::ObjectId against;
            // A neighbour in the collected list has just been through the section builder, so only
            // the others, and of those the ones with a section counterpart, are worked on.
            if (std::find(collected.begin(), collected.end(), other) != collected.end() ||
                KxceComn_GetPlaneLink(other, section, nullptr, &against) != 0 || against.IsNull())
                continue;
            host::ObjectIdList made;
            if (!tarvo::duct::ReplacePieceInSection(counterpart, against, made) || made.empty())
                continue;
            (void)KxceComn_SetPlane(object, made.front(), nullptr, tarvo::kPlaneLinkApp);
            // The next neighbour has to be worked against the piece just made, as it takes the
            // place of the former counterpart. The refresh waits until the loops are done and runs
            // once.
            counterpart = made.front();
            rebuilt = true;
        }
    }
    if (rebuilt)
        KxceComn_RefreshWorkingDocDisplay();
}

// The plan branch: the section of the new plan parts drawn again in the linked section.
int UpdateSectionFromPlan(const host::ObjectIdList& routeIds, CKDuctView& palette,
                          host::Document& section, const std::wstring& code,
                          const host::ObjectId keptEnd)
{
    using namespace tarvo::flexduct;
    const FlexLinkedFlags flags = FlexLinkedFlagsInEffect();
    std::vector<FlexStepPart> parts;
    parts.reserve(routeIds.size());
    for (const host::ObjectId id : routeIds)
        parts.push_back({id, KDuctCore_GetPartKindDetail(id)});
    host::ObjectIdList collected =
        AddConnectedRouteParts(FlexPartsToRegenerate(parts, flags), routeIds, section);
    // With skipPlanLinked on, parts that already hold a plane handle are left out, except route
    // pieces and stands, which stay in either way. If that empties the list, the step ends with
    // -1.
    if (flags.skipPlanLinked != 0)
        std::erase_if(collected, [](host::ObjectId id) {
            const int kind = KDuctCore_GetPartKindDetail(id);
            return kind != kLinkedPieceKind && kind != kLinkedStandKind &&
                   !tarvo::PlaneHandleOf(id).empty();
        });
    if (collected.empty())
        return -1;
    const tarvo::PartnerDocumentScope inSection(section);
    if (!inSection.IsOpen())
        return -1;
    {
        // The flexible-duct builder draws them, with the drag's first rise state on meanwhile.
        const tarvo::duct::flex::KDuctRiseFirstScope updating;
        // The inner block ends the rise-first state as soon as the builder is done, before the
        // neighbours are rebuilt.
        tarvo::duct::MakeKDuctSectionFromPlan(collected, code, 0.0);
    }
    RebuildEndOnNeighbours(collected, routeIds, section);
    // In a whole-route update the palette's end point is left alone and its end id is set back to
    // the one held when the update began; the view only moves to that point.
    if (flags.wholeRouteUpdate != 0) {
        (void)host::CentreCurrentViewOn(palette.m_planEndPoint);
        palette.m_planEndId = keptEnd;
        return 0;
    }
    host::ObjectId shown = collected.front();
    for (const host::ObjectId id : collected) {
        const int kind = KDuctCore_GetPartKindDetail(id);
        if (kind == kLinkedPieceKind ||
            (kind == kLinkedHopperKind && LinkedNameStarts(id, L"RBHPRR-"))) {
            shown = id;
            break;
        }
    }
    host::Point3d point;
    host::ObjectId counterpart;
    // Without a section counterpart the palette keeps the null end id set at the start of the
    // update, and no level line is drawn.
    if (KxceComn_GetPlaneLink(shown, section, &point, &counterpart) == 0 && !counterpart.IsNull()) {
        palette.m_planEndId = counterpart;
        palette.m_planEndPoint = point;
        (void)host::CentreCurrentViewOn(point);
        KxceComn_DrawSectionLevelLine(
            point, static_cast<int>(tarvo::duct::flex::KDuctEngine().currentLevel),
            LinkedReferenceSpacing(palette), &section);
    }
    return 0;
}

}  // namespace

namespace tarvo::flexduct {

void SetLinkedSpacingReader(LinkedSpacingReader reader)
{
    SpacingReader() = reader;
}

FlexLinkedFlags& FlexLinkedUpdateFlags()
{
    static FlexLinkedFlags flags;  // main thread only; reset with the process state
    return flags;
}

void ResetFlexLinkedUpdate()
{
    FlexLinkedUpdateFlags() = FlexLinkedFlags{};
}

// flag selects one member of the shared flags. Its old value is stored before it may be raised and
// restored by the destructor, so scopes on the same flag can nest; with on false the value is left
// as it is.
FlexLinkedFlagScope::FlexLinkedFlagScope(int FlexLinkedFlags::*flag, bool on)
    : m_flag(flag), m_kept(FlexLinkedUpdateFlags().*flag)
{
    if (on)
        FlexLinkedUpdateFlags().*m_flag = 1;
}

FlexLinkedFlagScope::~FlexLinkedFlagScope()
{
    FlexLinkedUpdateFlags().*m_flag = m_kept;
}

FlexLinkedFlags FlexLinkedFlagsInEffect()
{
    // A copy is changed, so the engine's routeJoin state affects this one reading and does not
    // stick in the shared flags.
    FlexLinkedFlags flags = FlexLinkedUpdateFlags();
    if (tarvo::duct::DuctEngine().routeJoin)
        flags.ductJoinFlag = 1;
    return flags;
}

// Chooses the plan parts whose section is drawn anew. The newest part decides the path: for a
// stand or riser symbol the flags choose, while other kinds walk back through the equipment and
// risers before them. A single part is taken whatever its kind or the flags, and the result
// repeats an id only if add is bypassed.
host::ObjectIdList FlexPartsToRegenerate(const std::vector<FlexStepPart>& parts,
                                         const FlexLinkedFlags& flags)
{
    host::ObjectIdList collected;
    if (parts.empty())
        return collected;
    const FlexStepPart& newest = parts.back();
    if (parts.size() == 1)
        return {newest.id};
    const auto add = [&](host::ObjectId id) {
        if (std::find(collected.begin(), collected.end(), id) == collected.end())
            collected.push_back(id);
    };
    if (newest.kind == kLinkedStandKind || IsLinkedRiserSymbolKind(newest.kind)) {
        if (flags.wholeRouteUpdate != 0) {
            for (const FlexStepPart& part : parts)
                add(part.id);
        } else if (flags.ductJoinFlag != 0) {
            // The equipment nearest the route's end goes first, then the last two parts, or three
            // for kind 51. With kinds 0, 1, 2, 5 that gives positions 0, 2 and 3; with 0, 5 the
            // equipment comes up twice and add drops the repeat. Without equipment nothing is
            // redrawn.
            const auto equipment =
                std::find_if(parts.rbegin(), parts.rend(),
                             [](const FlexStepPart& part) { return part.kind == kLinkedEquipmentKind; });
            if (equipment == parts.rend())
                return collected;
            add(equipment->id);
            const std::size_t count = newest.kind == 51 ? 3 : 2;
            for (std::size_t i = parts.size() > count ? parts.size() - count : 0; i < parts.size(); ++i)
                add(parts[i].id);
        } else if (flags.creatingJoint != 0 || flags.skipPlanLinked != 0) {
            add(newest.id);
        }
        // A stand or riser symbol with none of these flags set leaves the list empty, and the
        // section is not redrawn.
        return collected;
    }
    // Starts at the part before the newest. Kinds 0, 5, 1 skip the stand and take positions 0 and
    // 2; with 1, 0, 1 the walk takes position 1 and stops at the piece, giving 1 and 2.
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
        const FlexStepPart& part = parts[i];
        if (part.kind == kLinkedStandKind)
            continue;
        if (part.kind != kLinkedEquipmentKind && !IsLinkedRiserSymbolKind(part.kind))
            break;
        add(part.id);
    }
    add(newest.id);
    return collected;
}

bool FlexJoinMovesFirstEnd(const host::Point3d& s0, const host::Point3d& s1,
                           const host::Point3d& u, const host::Point3d& v,
                           const std::wstring& letter)
{
    const auto mapped = [&](const host::Point3d& s, const host::Point3d& end) {
        if (letter == L"A")
            return host::Point3d{s.x, end.y, 0.0};
        if (letter == L"B")
            return host::Point3d{end.x, s.x, 0.0};
        if (letter == L"C")
            return host::Point3d{std::abs(s.x), end.y, 0.0};
        return host::Point3d{end.x, std::abs(s.x), 0.0};
    };
    // True when either section end falls on the plan piece's second end, which then stays while
    // the first end moves. Under A, with v at (1000, 500) and s1.x 1000, the mapped point is
    // (1000, 500) and the distance 0. The mapped points have z 0, so v is flattened to match.
    const host::Point3d flatV{v.x, v.y, 0.0};
    return mapped(s0, u).DistanceTo(flatV) <= kLinkedEndTolerance ||
           mapped(s1, v).DistanceTo(flatV) <= kLinkedEndTolerance;
}

host::Point3d FlexMovedPlanEnd(host::Point3d end, double dragX, const std::wstring& letter)
{
    // The letter picks the plan axis and the sign: drag x 700 sets x to 700 for A, y to 700 for B,
    // x to -700 for C and y to -700 for D. Another letter leaves the end unchanged.
    if (letter == L"A")
        end.x = dragX;
    else if (letter == L"B")
        end.y = dragX;
    else if (letter == L"C")
        end.x = -dragX;
    else if (letter == L"D")
        end.y = -dragX;
    return end;
}

FlexStandPlace FlexStandPlaceOf(host::Point3d planPoint, double dragX, const std::wstring& letter)
{
    // Same axes and signs as FlexMovedPlanEnd, plus the stand's angle in quarter turns. Here a
    // letter other than A, B or C is handled as D.
    if (letter == L"A") {
        planPoint.x = dragX;
        return {planPoint, 0.0};
    }
    if (letter == L"B") {
        planPoint.y = dragX;
        return {planPoint, 90.0};
    }
    if (letter == L"C") {
        planPoint.x = -dragX;
        return {planPoint, 180.0};
    }
    planPoint.y = -dragX;
    return {planPoint, 270.0};
}

double FlexPlanPieceDirection(double sectionDeg, const std::wstring& letter)
{
    double turn = 0.0;
    if (letter == L"B")
        turn = 270.0;
    else if (letter == L"C")
        turn = 180.0;
    else if (letter == L"D")
        turn = 90.0;
    // fmod keeps the sign of its first argument, so a negative result is lifted into the range
    // from 0 to below 360. A section angle of 0 under B is 0 - 270 = -270, then 90, which runs
    // along plan y.
    double a = std::fmod(sectionDeg - turn, 360.0);
    if (a < 0.0)
        a += 360.0;
    return a;
}

std::wstring FlexPieceLevelText(double firstHeight, double secondHeight, double depth,
                                int equipmentIndex, bool inclined)
{
    // The 0.5 makes the later truncation round to nearest for positive levels. With heights 1000
    // and 1200 and depth 200, inclined gives 1100, level with index 0 gives 1000, and level with
    // another index gives 900. An index of -1, no such part, also takes half the depth off.
    double level = firstHeight + 0.5;
    if (inclined)
        level = (firstHeight + secondHeight) / 2.0 + 0.5;
    else if (equipmentIndex != 0)
        level = firstHeight + 0.5 - depth / 2.0;
    return std::to_wstring(static_cast<long long>(std::trunc(level)));
}

std::wstring FlexInclineText(const host::Point3d& first, const host::Point3d& second)
{
    const double rise = std::abs(first.y - second.y);
    // Run over rise, negative when the first point is the higher one: (0, 0) to (100, 50) gives
    // 2.000000, the reverse order -2.000000. Equal heights give 0, which avoids dividing by zero.
    double slope = rise == 0.0 ? 0.0 : std::abs(first.x - second.x) / rise;
    if (first.y > second.y)
        slope = -slope;
    return host::Format(L"%f", slope);
}

}  // namespace tarvo::flexduct

// Finds the partner drawing through the section control, takes the joined object out of it and
// then branches on the current document's role. An empty route, no partner or a partner that
// cannot be opened gives -1; otherwise the result is that of the branch taken.
int KDuctCore_UpdateLinkedDrawing(dragdata* given, const host::ObjectIdList& routeIds,
                                  CKDuctView& palette, const std::wstring* linkedHandle,
                                  int /*unused*/, int mode, host::ObjectIdList* resultIds)
{
    // The route drag's record when the caller has none at hand: its point is the last one fixed.
    dragdata* drag =
        given != nullptr ? given : (palette.m_pDrag != nullptr ? &palette.m_pDrag->Data() : nullptr);
    FlexLinkedFlags& flags = FlexLinkedUpdateFlags();
    // Saved before the reset below, so a whole-route update can put it back at its end; in other
    // updates the null id stands until a step makes a counterpart.
    const host::ObjectId keptEnd = palette.m_planEndId;
    if (flags.wholeRouteUpdate == 0)
        palette.m_planEndId = host::ObjectId();
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (routeIds.empty() || !CSecCtrl::GetPlanRecord(current, linked) || linked == nullptr)
        return -1;
    const bool inSection = CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole;
    if (inSection) {
        const host::Point3d at = LinkedDragPoint(drag, palette);
        KxceComn_DrawSectionLevelLine(at, static_cast<int>(at.y), LinkedReferenceSpacing(palette),
                                      current);
    }
    const std::wstring code = LinkedDirectionCode(palette);
    LinkedJoined joined;
    host::ViewParams view;
    {
        // The scope ends with this block because the branches open the linked drawing themselves
        // where they need it. The view is read inside, while the linked drawing is open.
        const tarvo::PartnerDocumentScope inLinked(*linked);
        if (!inLinked.IsOpen())
            return -1;
        joined = TakeJoinedObject(linked->GetDatabase(), linkedHandle, inSection, routeIds.size());
        view = host::CurrentView();
    }
    if (inSection)
        return UpdatePlanFromSection(drag, routeIds, palette, *linked, joined, view, code, mode,
                                     resultIds);
    return UpdateSectionFromPlan(routeIds, palette, *linked, code, keptEnd);
}

int KDuctCore_IsCreatingJoint()
{
    return tarvo::flexduct::FlexLinkedUpdateFlags().creatingJoint;
}

// Runs the update and then notes in the live record where the step ended. The update's result is
// not looked at, so the record is written after a -1 too. Without a live record the linked drawing
// is not touched.
void KDuctCore_DragPart(dragdata* drag, const host::ObjectIdList& routeIds, CKDuctView& palette,
                        const std::wstring* linkedHandle, int unused, int mode,
                        host::ObjectIdList* resultIds)
{
    host::Document* current = host::DocumentManager::Get().Current();
    SecPlanRecord* record = nullptr;
    if (CSecCtrl::FindLivePlanOfDocument(record, current) == 0 || record == nullptr)
        return;
    (void)KDuctCore_UpdateLinkedDrawing(drag, routeIds, palette, linkedHandle, unused, mode,
                                        resultIds);
    // The update may have changed the records; the live record is looked up again.
    if (CSecCtrl::FindLivePlanOfDocument(record, current) == 0 || record == nullptr)
        return;
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole) {
        // In a section the noted end is that of the plan counterpart, as the update left it in the
        // palette; in a plan it is the newest route part itself.
        record->lastObjectId = palette.m_planEndId;
        record->lastPoint = palette.m_planEndPoint;
        return;
    }
    if (routeIds.empty())
        return;
    record->lastObjectId = routeIds.back();
    record->lastPoint = LinkedPartEnd(routeIds.back());
}
