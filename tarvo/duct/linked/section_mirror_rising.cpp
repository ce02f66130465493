// The plan counterparts of a rising, dropping or sloped last section piece.
#include "tarvo/duct/linked/section_mirror_rising.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_end_services.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/fitting/fitting_connect_geometry.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/linked/section_branch_carry.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_rising_steps.h"
#include "tarvo/duct/linked/section_piece_carry.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/piece/route_height_attrs.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/view.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::duct::AttrText;
using tarvo::duct::MirrorRouteAt;
using tarvo::duct::PublishMirrored;
using RisingTail = tarvo::duct::rising::Tail;

// The Kind values belong to DuctCore_GetPartKindDetail, except kRisingGroupKind, which goes to
// RuleComn_getGroupID. The Code values belong to GetPartSymbolCode and are read only when the bend
// is of the tee kind.
constexpr int kRisingStraightKind = 1;
constexpr int kRisingElbowKind = 2;
constexpr int kRisingTeeKind = 3;
constexpr int kRisingStandKind = 5;
constexpr int kRisingFortyFiveKind = 8;
constexpr int kRisingHopperKind = 10;
constexpr int kRisingSlopeKind = 51;
constexpr int kRisingStandTeeKind = 52;
constexpr int kRisingGroupKind = 2;
constexpr int kRisingPlainTeeCode = 4;
constexpr int kRisingHalfTeeCode = 21;
constexpr int kRisingDownTeeCode = 22;
// A sideways distance below this counts as none: dx becomes 0, and an RB45L- fitting is then
// continued by a stand and not by a sloped piece.
constexpr double kRisingDeadBand = 0.2;
// A plan end this close to the bend stays where it is and is reported as unmoved, which later
// affects whether the piece is split.
constexpr double kRisingMoveTolerance = 0.5;
// It is compared with the signed distance from bend to picked point, so every picked point left of
// the bend passes the test as well.
constexpr double kRisingTeeReach = 0.0011;

void RisingWriteAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value)
{
    tarvo::duct::WriteMirrorAttr(id, item, value, true);
}

// The whole text must match, so a longer text that merely begins with one of these letters counts
// as another side.
bool IsFourSides(const std::wstring& side)
{
    return side == L"A" || side == L"B" || side == L"C" || side == L"D";
}

// The height taken off the bend for the lower bend height text.
double LowerBendDepth(const RisingTail& s)
{
    // The caller takes half of the result off the bend's y: a bend at 3000 with 400 gives a lower
    // text of 2800. A round last piece gives 0, so the text stays at the bend.
    if (DuctCore_IsRoundShape(s.last) != 0)
        return 0.0;
    // For an elbow pair the value comes from the W1 parameter of the third-last part, which is an
    // elbow and not a straight piece.
    if (s.call.elbowPair) {
        std::wstring w1;
        (void)DuctParts_GetDuctParaValue(s.before, w1, L"W1:");
        return host::WtoF(w1);
    }
    // A single elbow turned to 90 or 270, whose connection points do not give 90 degrees, uses the
    // S122 of the piece after it. In the remaining cases the piece before the bend decides.
    if (DuctCore_GetPartKindDetail(s.bend) == kRisingElbowKind) {
        const double raw = GetBlockRotationRaw(s.bend);
        double portsDeg = 0.0;
        (void)GetPartAngleFromConnectPoints(s.bend, portsDeg);
        if ((raw == 90.0 || raw == 270.0) && portsDeg != 90.0)
            return host::WtoF(AttrText(s.last, L"S122"));
    }
    return host::WtoF(AttrText(s.before, L"S122"));
}

// The point list's far end V: dx along the plan from a0, turned for the side.
host::Point3d SlopedFarEnd(const RisingTail& s, const host::Point3d& a0)
{
    // Only the sideways distance shows in plan; the rise goes into the height and slope items.
    // With a0 at (1000,500) and dx 800, side A gives (1800,500), and other sides turn that point
    // about a0.
    host::Point3d v{a0.x + s.dx, a0.y, a0.z};
    if (s.call.side != L"A")
        v = tarvo::duct::rising::TurnedAbout(v, a0, tarvo::duct::rising::TurnDeg(s.call.side));
    return v;
}

// Links the pieces a plan piece was rebuilt into with their section pieces: one with T, two
// with R[n-4] and T.
void LinkRebuilt(const RisingTail& s, const host::ObjectIdList& rebuilt)
{
    using tarvo::duct::rising::Link;
    // A route of three parts has no part before T, so its first rebuilt piece is linked with T
    // even when two came back. In a longer route the order matters: the first piece belongs to the
    // earlier section part, the second to T. An empty list changes nothing.
    if (rebuilt.size() == 1 || (rebuilt.size() >= 2 && s.n <= 3)) {
        Link(s.before, rebuilt.front(), s.call.side);
        PublishMirrored(rebuilt.front(), s.call.out);
    } else if (rebuilt.size() >= 2) {
        Link(MirrorRouteAt(s.route, s.n - 4), rebuilt[0], s.call.side);
        Link(s.before, rebuilt[1], s.call.side);
        PublishMirrored(rebuilt[0], s.call.out);
        PublishMirrored(rebuilt[1], s.call.out);
    }
}

// Whether the height notes of pieces rebuilt at a tee show elevations: the elbow-pair form asks
// for the RVM variant's elevation notes or EL_ROUTE; the pieces form as the piece texts do.
bool RisingNotesShowElevation(bool elbowPair)
{
    if (!elbowPair)
        return tarvo::duct::HeightTextShowsElevation();
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    return (options.rvmEngineVariant && options.elHeightAnnotation) || options.elRoute;
}

// The new bend height on a plan stand under a hopper: the nearer end of the stand follows it.
void FitStandToHopper(const RisingTail& s, host::ObjectId stand)
{
    const double hb = host::WtoF(s.lowerText);
    const double bottom = host::WtoF(AttrText(stand, L"S401"));
    // For an elbow pair the bottom stays put and the length alone follows: a bottom of 1000 and a
    // bend at 2800 give 1800.
    if (s.call.elbowPair) {
        DuctCore_SetAttrValue2(stand, L"S304", tarvo::duct::MirrorTrimmedText(hb - bottom));
        return;
    }
    const double top = bottom + host::WtoF(AttrText(stand, L"S304"));
    // A stand from 1000 to 3000 with a new height of 1200 is nearer its bottom, so S401 becomes
    // 1200 and S304 1800; with 2800 the bottom stays and S304 becomes 1800. On a tie the bottom
    // moves.
    if (std::abs(hb - bottom) <= std::abs(hb - top)) {
        const double rise = std::abs(hb - top);
        DuctCore_SetAttrValue2(stand, L"S401", tarvo::duct::MirrorTrimmedText(hb));
        // The sign keeps the direction of a dropping stand. From 3000 with S304 -2000, the other
        // end is 1000; a new height of 2800 gives -1800, which still ends at 1000.
        DuctCore_SetAttrValue2(stand, L"S304",
                               tarvo::duct::MirrorTrimmedText(hb >= top ? -rise : rise));
    } else {
        const double rise = std::abs(hb - bottom);
        DuctCore_SetAttrValue2(stand, L"S304",
                               tarvo::duct::MirrorTrimmedText(bottom >= hb ? -rise : rise));
    }
}

// A section reconstruction refits a sloped plan piece that already stands for L at the plan
// stand tee instead of making a second one.
void RefitAtStandTee(host::ObjectId planPiece, host::ObjectId fitting)
{
    const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(planPiece);
    const std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(planPiece);
    if (ports.empty() || lengths.size() < 2)
        return;
    // The first connection point and both length points keep their places; the second end alone
    // moves, to the fitting's connection point nearest the piece's insertion point. If none is
    // found, the first connection point serves as the starting value.
    host::Point3d joint = ports.front();
    (void)DuctCore_GetNearestConnect(fitting, tarvo::duct::MirrorInsertionOf(planPiece), joint);
    DuctCore_ReshapePiece(planPiece, ports.front(), joint, lengths[0], lengths[1]);
}

}  // namespace

namespace tarvo::duct::rising {

// The constructor indexes the last three parts without a check, so the route must hold at least
// three. MirrorRisingTail tests this before it builds one.
Tail::Tail(const RisingMirrorCall& c, const host::ObjectIdList& r)
    : call(c),
      route(r),
      n(static_cast<int>(r.size())),
      last(r[r.size() - 1]),
      bend(r[r.size() - 2]),
      before(r[r.size() - 3])
{
}

// A side other than A to D gives no turn unless otherTurns asks for it; the base angle then
// reaches the result through StandTurnOfCode.
double TurnDeg(const std::wstring& side, bool otherTurns)
{
    if (!otherTurns && !IsFourSides(side))
        return 0.0;
    return StandTurnOfCode(side, DuctEngine().baseAngleDeg);
}

// A positive angle turns counter-clockwise and z is kept: (10,0) about the origin by 90 degrees
// gives (0,10).
host::Point3d TurnedAbout(const host::Point3d& p, const host::Point3d& centre, double deg)
{
    const double rad = deg * std::numbers::pi / 180.0;
    const double x = p.x - centre.x, y = p.y - centre.y;
    return {centre.x + x * std::cos(rad) - y * std::sin(rad),
            centre.y + x * std::sin(rad) + y * std::cos(rad), p.z};
}

std::pair<host::Point3d, host::Point3d> AxisOf(host::ObjectId id)
{
    host::Point3d a, b;
    // When no axis can be read, both ends become the insertion point. Callers can then go on with
    // an axis of no length and need no failure branch.
    if (id.IsNull() || RuleComn_rootPoint(id, a, b, false) != 0) {
        a = MirrorInsertionOf(id);
        b = a;
    }
    return {a, b};
}

bool IsAxisParallel(double deg)
{
    // Rounding to six decimals absorbs the noise of computed angles: 89.9999999 counts as 90,
    // while 89.99 does not.
    const double folded = FoldMirrorDegrees(std::round(deg * 1e6) / 1e6);
    return folded == 0.0 || folded == 90.0 || folded == 180.0 || folded == 270.0;
}

void Link(host::ObjectId section, host::ObjectId planObject, const std::wstring& side)
{
    // The null test lets LinkRebuilt and the others pass a route part that may be absent without
    // checking it first.
    if (section.IsNull() || planObject.IsNull())
        return;
    LinkWithSide(section, planObject, side);
}

// Works out where the plan piece's ends lie once the bend is in place, without changing any
// drawing object. Moved tells the caller whether an end was shifted, and startEnd which end the
// replay step picked.
PlanEnds FitPlanEndsToBend(host::ObjectId sectionPiece, host::ObjectId planPiece,
                           const host::Point3d& linkPoint, const host::Point3d& bendAt,
                           const std::wstring& side, bool replayAtElbow)
{
    // Both ends start at the link point, and a plan part that is not straight, such as a stand,
    // keeps them there.
    PlanEnds ends{linkPoint, linkPoint, 0, false};
    if (DuctCore_GetPartKindDetail(planPiece) == kRisingStraightKind)
        (void)RuleComn_rootPoint(planPiece, ends.start, ends.end, false);
    if (side == L"F")
        ends.end = linkPoint;
    const bool alongY = side == L"B" || side == L"D";
    const double sign = side == L"C" || side == L"D" ? -1.0 : 1.0;
    // Returns a reference, so the same lambda both reads and sets the plan coordinate that runs
    // along the section: y for B and D, x for the others. C and D run against it, hence the sign.
    const auto coordinate = [alongY](host::Point3d& p) -> double& { return alongY ? p.y : p.x; };
    if (replayAtElbow && IsFourSides(side)) {
        // The replay puts back the end the section piece gives: the end farther from its axis
        // end takes the section length point.
        const auto [axisStart, axisEnd] = AxisOf(sectionPiece);
        std::vector<host::Point3d> lengths = LengthPointsOf(sectionPiece);
        if (lengths.size() < 2)
            lengths = {axisStart, axisEnd};
        // On side A, a start at 1000 against an axis start of 1400 is 400 off; if the end is
        // closer than that to its own axis end, the start is reset to the first length point. When
        // both are equally far off, the end is reset.
        if (std::abs(coordinate(ends.start) - sign * axisStart.x) >
            std::abs(coordinate(ends.end) - sign * axisEnd.x)) {
            coordinate(ends.start) = sign * lengths[0].x;
            ends.startEnd = true;
        } else {
            coordinate(ends.end) = sign * lengths[1].x;
        }
    }
    // Such a side has no fixed coordinate mapping, so the bend goes through the route frame to
    // world coordinates, and the chosen end takes that whole point.
    if (!IsFourSides(side)) {
        const host::Point3d world = DuctCore_RouteToWorld(bendAt);
        if (linkPoint.DistanceTo(world) <= kRisingMoveTolerance)
            return ends;
        (ends.startEnd ? ends.start : ends.end) = world;
        ends.moved = 1;
        return ends;
    }
    const host::Point3d atBend = SectionPointInPlan(bendAt, side, linkPoint);
    if (std::abs(atBend.x - linkPoint.x) + std::abs(atBend.y - linkPoint.y) <= kRisingMoveTolerance)
        return ends;
    // Sides A and B count along growing x, C and D against it: the same start-end choice
    // moves the other end.
    const bool growing = side == L"A" || side == L"B";
    // On side A with startEnd false the end is moved, on side C the start; with startEnd true it
    // is the other way round.
    host::Point3d& target = growing == ends.startEnd ? ends.start : ends.end;
    // The point is computed again against the end being moved instead of the link point, and z is
    // left untouched.
    const host::Point3d moved = SectionPointInPlan(bendAt, side, target);
    target.x = moved.x;
    target.y = moved.y;
    ends.moved = 1;
    return ends;
}

host::ObjectId MakeSlopedPiece(const Tail& s, host::ObjectId sectionPiece,
                               const host::Point3d& joint, const host::Point3d& far,
                               const host::Point3d& a0)
{
    host::ObjectId piece;
    if (DuctCore_MakePlaneRoute(sectionPiece, {joint, far, a0, far}, &piece) != 0 || piece.IsNull())
        return {};
    // A zero run would divide by zero, so it gives a slope of 0, as does a zero rise. Run has no
    // sign, so the sign of the slope comes from the rise.
    const double slope = s.rise == 0.0 || s.run == 0.0 ? 0.0 : s.rise / s.run;
    // The height is that of the middle, less half the depth. A rise of 600 from a bend at 2000
    // with depth 400 gives 2100; with a run of 1200 the slope is 0.5.
    const double height = s.rise / 2.0 + s.bendAt.y - s.depth / 2.0;
    host::StringList attrs = RecordStrings(piece, kxcomn::kAttributeApp);
    const std::wstring heightText = rework::LevelText(height);
    DuctCore_SetArrayAttr(attrs, L"S401", heightText);
    if (ElevationItemsKept())
        DuctCore_SetElevationAttrsFromHeight(attrs, heightText);
    // The plan piece carries its plan length, as level plan pieces do.
    const std::vector<host::Point3d> ends = LengthPointsOf(piece);
    const double length = ends.size() >= 2 ? ends[0].DistanceTo(ends[1]) : joint.DistanceTo(far);
    DuctCore_SetArrayAttr(attrs, L"S304", rework::LevelText(length));
    SetSlopeItem(attrs, slope);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attrs, true);
    return piece;
}

host::ObjectId MakeStandAt(const Tail& s, host::ObjectId sectionPiece, host::ObjectId fitting,
                           const host::Point3d& a0, double lower, double upper,
                           const std::wstring* sideText, bool squareSlope)
{
    const int kind = DuctCore_GetPartKindDetail(fitting);
    // The corrections build on one another in this order, since the square elbow angle is worked
    // out from the angle reached so far and the turned elbow takes a further quarter off that.
    double angle = GetBlockRotationDegrees(fitting);
    if (kind == kRisingHopperKind)
        angle = FoldMirrorDegrees(angle - 90.0);
    if (squareSlope && kind == kRisingSlopeKind)
        angle = DuctCore_GetSquareElbowAngle(fitting, angle);
    if (DuctCore_IsTurnedElbow(fitting, sideText) != 0)
        angle = FoldMirrorDegrees(angle - 90.0);
    // A route begun with start kind 5 puts the stand at the start point itself, whatever the
    // fitting's place.
    const host::Point3d at = s.startKind == 5 ? s.startPoint : a0;
    host::ObjectId stand;
    if (InsertMirrorStand(angle, at, sectionPiece, lower, upper, L"01", stand) != 0)
        return {};
    return stand;
}

host::ObjectIdList RebuildAtFitting(host::ObjectId planPiece, host::ObjectId fitting, bool split)
{
    // The guard needs a name so that it lives until the rebuild has returned; an unnamed temporary
    // would end before the call.
    const PieceModeCleared plainRebuild;
    return RebuildPlanPieceAt(planPiece, fitting, split, true);
}

}  // namespace tarvo::duct::rising

namespace tarvo::duct {

void SetSlopeItem(host::StringList& attrs, double slope, int digits)
{
    wchar_t buffer[96];
    std::swprintf(buffer, 96, L"S402|%.*g|6|1|99|1|", digits, slope);
    // The first S402 item is replaced whole, along with the fields after its value, and without
    // one the item is appended. A slope of 0.5 is written as S402|0.5|6|1|99|1|.
    for (std::wstring& item : attrs) {
        if (item.starts_with(L"S402|")) {
            item = buffer;
            return;
        }
    }
    attrs.emplace_back(buffer);
}

bool MirrorRisingTail(const RisingMirrorCall& call)
{
    if (call.route == nullptr || call.plan == nullptr || call.route->size() < 3)
        return false;
    const host::ObjectIdList& route = *call.route;
    rising::Tail s(call, route);
    const int n = s.n;
    if (call.record != nullptr)
        s.base = call.record->point;
    if (call.start != nullptr) {
        s.startKind = call.start->kind;
        s.startPoint = call.start->point;
        s.flag = call.start->flag;
    }
    s.bendAt = tarvo::duct::MirrorInsertionOf(s.bend);
    s.rise = s.base.y - s.bendAt.y;
    // Run stays unsigned and exact for the slope, while dx keeps its sign to place the far end and
    // is set to 0 within the dead band.
    s.run = std::abs(s.base.x - s.bendAt.x);
    s.dx = s.base.x - s.bendAt.x;
    if (s.dx > -kRisingDeadBand && s.dx < kRisingDeadBand)
        s.dx = 0.0;
    s.depth = DuctCore_IsRoundShape(s.last) == 0 ? host::WtoF(AttrText(s.last, L"S122")) : 0.0;
    s.bendText = rework::LevelText(s.bendAt.y);
    s.lowerText = rework::LevelText(s.bendAt.y - LowerBendDepth(s) / 2.0);

    LinkedCarryState& carry = LinkedCarry();
    // The pieces form starts with these texts empty, so no value of an earlier riser lingers; an
    // elbow pair leaves them alone.
    if (!call.elbowPair) {
        carry.rememberedHeight.clear();
        carry.rememberedLength.clear();
    }
    const int bendKind = DuctCore_GetPartKindDetail(s.bend);
    const bool replaying = carry.sectionReconstruction;
    // A replayed hopper takes its own route. It branches off here because the measures in s are
    // filled in and no plan object has been touched yet.
    if (replaying && bendKind == kRisingHopperKind)
        return MirrorHopperRebuild(s);

    // Without a plan counterpart of the part before the bend there is nothing to attach to, and
    // the call ends before it makes anything.
    const auto beforeLink = MirrorPlanLinkOf(s.before, *call.plan, &carry.lastLinkedPoint);
    if (!beforeLink)
        return false;
    const host::ObjectId pt = beforeLink->id;
    host::Point3d a0 = beforeLink->point;
    host::ObjectId group = RuleComn_getGroupID(pt, kRisingGroupKind);
    const int ptKind = DuctCore_GetPartKindDetail(pt);
    rising::PlanEnds ends = rising::FitPlanEndsToBend(s.before, pt, a0, s.bendAt, call.side,
                                                      replaying && bendKind == kRisingElbowKind);
    // These are references into ends and not copies. From here on z is the start and h the end of
    // the plan piece.
    host::Point3d& z = ends.start;
    host::Point3d& h = ends.end;
    int moved = ends.moved;

    auto [sa0, sa1] = rising::AxisOf(s.before);
    host::Point3d t = s.bendAt;
    const double turn = rising::TurnDeg(call.side);
    // The bend and the axis end are turned about the axis start, so the three points lie as they
    // do in plan and their distances can be compared below. The start is the centre and needs no
    // turning.
    if (call.side != L"A") {
        t = rising::TurnedAbout(t, sa0, turn);
        sa1 = rising::TurnedAbout(sa1, sa0, turn);
    }

    // Code stays 0 for a bend that is not of the tee kind. The branches after the fitting is made
    // use that 0 to tell the two cases apart.
    int code = 0;
    if (bendKind == kRisingTeeKind) {
        code = GetPartSymbolCode(s.bend);
        const auto shiftFromAxis = [&](host::ObjectId axisPiece) {
            auto [b0, b1] = rising::AxisOf(axisPiece);
            (void)b1;
            host::Point3d tt = s.bendAt;
            if (call.side != L"A") {
                // Both points turn about the same centre, so its choice drops out of their
                // difference, which is then added to the plan start z. On side A, with a bend at x
                // 1500, an axis start at 1000 and equal heights, a plan start of (5000,2000) gives
                // (5500,2000).
                const host::Point3d centre{0.0, b0.y, 0.0};
                tt = rising::TurnedAbout(tt, centre, turn);
                b0 = rising::TurnedAbout(b0, centre, turn);
            }
            return host::Point3d{z.x + tt.x - b0.x, z.y + tt.y - b0.y, z.z + tt.z - b0.z};
        };
        if (code == kRisingPlainTeeCode) {
            // The value 2 marks the piece as moved by a tee, whatever FitPlanEndsToBend reported.
            moved = 2;
            // The plain tee is measured from the part before T; a three-piece route has none.
            const host::ObjectId beforeTee = MirrorRouteAt(route, n - 4);
            if (!beforeTee.IsNull())
                a0 = shiftFromAxis(beforeTee);
        } else if (code == kRisingHalfTeeCode || code == kRisingDownTeeCode) {
            // For these two tee codes the point is measured anew only when the picked point does
            // not lie to the right of the bend; otherwise a0 remains the link point.
            if (s.base.x - s.bendAt.x <= kRisingTeeReach)
                a0 = shiftFromAxis(s.before);
        }
    } else if (bendKind == kRisingStandTeeKind) {
        a0 = FootOnFirstPorts(pt, carry.lastLinkedPoint, a0);
    } else {
        // The fitting goes to the plan end that matches the section end nearer the bend, and to h
        // on a tie. In the pieces form a route begun with start kind 1 on side C or D swaps the
        // choice.
        bool nearStart = t.DistanceTo(sa0) < t.DistanceTo(sa1);
        if (!call.elbowPair && s.startKind == 1 && (call.side == L"C" || call.side == L"D"))
            nearStart = !nearStart;
        a0 = nearStart ? z : h;
    }
    // This comes after the whole chain on purpose: a start point of this kind overrides each of
    // the placements above.
    if (s.startKind == 5)
        a0 = s.startPoint;
    // A route begun on a plan piece or stand replaces the bend's earlier plan counterpart; it
    // goes only once the new counterpart of L stands, so a failure keeps the user's plan part.
    std::optional<MirrorPlanLink> replaced;
    if (!call.elbowPair && (s.startKind == 1 || s.startKind == 5))
        replaced = MirrorPlanLinkOf(s.bend, *call.plan);

    // The link is saved before the copy is made, so that a failure further down can put the bend
    // back to the counterpart it had.
    const KeptPlaneLink bendLink = KeepPlaneLink(s.bend);
    host::ObjectId fitting;
    DuctCore_CopyPartToPlane(s.bend, s.before, s.last, call.side, a0, &fitting);
    if (fitting.IsNull())
        return false;
    // The replay refits the plan counterpart L already has rather than drawing a second one.
    const std::optional<MirrorPlanLink> lastLink =
        replaying ? MirrorPlanLinkOf(s.last, *call.plan) : std::nullopt;
    const int fittingKind = DuctCore_GetPartKindDetail(fitting);
    // A hopper takes the bend height without any depth taken off. The change is made in s, so the
    // stand's lower end and FitStandToHopper use the same text.
    if (fittingKind == kRisingHopperKind)
        s.lowerText = s.bendText;
    RisingWriteAttr(fitting, L"S401", s.lowerText);
    JoinMirrorGroup(group, fitting);
    (void)KxceComn_AutoHideEntity(fitting);
    PublishMirrored(fitting, call.out);

    const std::wstring fittingName = PartNameOf(fitting);
    const double a2 = host::WtoF(DuctCore_GetDuctParaByKey(fitting, L"A2:"));
    const double dirAngle = RootComn_Get2PointAngle(s.base, s.bendAt);  // degrees
    host::ObjectId made;
    // Three kinds of fitting are continued by a sloped piece, and the rest by a stand. For the
    // RB45L- and RBST fittings the A2 angle must lie off the axes, for the hopper the direction
    // between picked point and bend. The RB45L- fitting also needs a sideways distance outside the
    // dead band.
    const bool slopedFortyFive =
        fittingName.starts_with(L"RB45L-") && !rising::IsAxisParallel(a2) && s.dx != 0.0;
    const bool slopedStandTee =
        (fittingName.starts_with(L"RBSTD-") || fittingName.starts_with(L"RBSTU-")) &&
        !rising::IsAxisParallel(a2);
    const bool slopedHopper =
        fittingName.starts_with(L"RBHP-") && !rising::IsAxisParallel(dirAngle);
    if (slopedFortyFive || slopedHopper) {
        const host::Point3d far = SlopedFarEnd(s, a0);
        host::Point3d joint = a0;
        host::ObjectId near = fitting;
        // The sloped piece begins at the fitting's connection point nearest its far end and not at
        // the insertion point; a0 is the starting value of that search.
        host::Point3d probe = far;
        (void)KxComn_GetNearConnectPoint(near, probe, joint, nullptr);
        made = rising::MakeSlopedPiece(s, s.last, joint, far, a0);
    } else if (slopedStandTee && lastLink) {
        RefitAtStandTee(lastLink->id, fitting);
        made = lastLink->id;
    } else if (slopedStandTee) {
        const host::Point3d far = SlopedFarEnd(s, a0);
        host::Point3d joint = a0;
        (void)DuctCore_GetNearestConnect(fitting, far, joint);
        made = rising::MakeSlopedPiece(s, s.last, joint, far, a0);
    } else {
        const double lower =
            s.lowerText.empty() ? s.bendAt.y - s.depth / 2.0 : host::WtoF(s.lowerText);
        // The stand reaches the picked height itself: its S304 is the picked height less its
        // S401, as the riser cases of the level path take the picked height.
        const double upper = s.base.y;
        // The elbow pair passes neither the side text nor the square slope correction, so its
        // stand can get another angle than the pieces form gives for the same fitting.
        made = rising::MakeStandAt(s, s.last, fitting, a0, lower, upper,
                                   call.elbowPair ? nullptr : &call.side, !call.elbowPair);
        if (!made.IsNull() && lastLink) {
            // The replay keeps the stand L already has.
            (void)RuleComn_eraseAll(made);
            made = lastLink->id;
        }
    }
    if (made.IsNull()) {
        // A fitting with nothing above it would stay unlinked in the plan and in the 3D view.
        DropMirrored(fitting, call.out);
        RestorePlaneLink(bendLink);
        return false;
    }
    // The old counterpart may be the very object now in use, so its id is compared first; erasing
    // it unchecked could remove the new result.
    if (replaced && replaced->id != fitting && replaced->id != made)
        (void)RuleComn_eraseAll(replaced->id);
    // A replay that draws L's sloped piece anew takes away the one it replaces, as the level
    // path does; two plan pieces would stand for one section piece.
    if (lastLink && lastLink->id != made && lastLink->id != pt && lastLink->id != fitting)
        (void)RuleComn_eraseAll(lastLink->id);
    rising::Link(s.before, pt, call.side);
    JoinMirrorGroup(group, made);

    // A stand under a bend that is not a tee is kept and not rebuilt; only a hopper changes its
    // heights.
    if (ptKind == kRisingStandKind && code == 0) {
        if (fittingKind == kRisingHopperKind)
            FitStandToHopper(s, pt);
        PublishMirrored(pt, call.out);
    } else if (code == kRisingPlainTeeCode) {
        std::wstring floorText;
        const bool elevations = ElevationItemsKept();
        // The floor text is read from the plan piece before the rebuild, while that piece still
        // carries its old S401, and is used afterwards for the notes of the rebuilt pieces.
        if (elevations)
            (void)DuctCore_GetFloorLevelText(0, pt, AttrText(pt, L"S401"), floorText);
        const host::ObjectIdList rebuilt = rising::RebuildAtFitting(pt, fitting, true);
        if (elevations && RisingNotesShowElevation(call.elbowPair))
            RewriteRebuiltHeightNotes(rebuilt, floorText);
        LinkRebuilt(s, rebuilt);
    } else if (ptKind == kRisingStraightKind && code == 0) {
        const bool plainPieces = DuctCore_GetPartKindDetail(s.last) == kRisingStraightKind &&
                                 DuctCore_GetPartKindDetail(s.before) == kRisingStraightKind &&
                                 bendKind == kRisingElbowKind && s.flag == 0;
        // The piece is split when its end did not have to move, or when two straight pieces meet
        // at an elbow and the start flag is 0. Otherwise it is rebuilt whole to the moved end.
        const host::ObjectIdList rebuilt =
            rising::RebuildAtFitting(pt, fitting, moved == 0 || plainPieces);
        if (!rebuilt.empty()) {
            // If the rebuild returns nothing at an elbow, the old plan piece is still the
            // counterpart, so it is linked and published itself.
            LinkRebuilt(s, rebuilt);
        } else if (fittingKind == kRisingElbowKind) {
            rising::Link(s.before, pt, call.side);
            PublishMirrored(pt, call.out);
        }
    }
    rising::Link(s.last, made, call.side);

    if (fittingKind == kRisingHopperKind) {
        // S401 becomes the bend height and S304 absorbs the difference, so their sum stays the
        // same: 2000 and 1500 with a bend at 2200 become 2200 and 1300. Both old values must be
        // read before the first write.
        const double hb = host::WtoF(s.lowerText);
        const double oldBottom = host::WtoF(AttrText(made, L"S401"));
        const double oldRise = host::WtoF(AttrText(made, L"S304"));
        RisingWriteAttr(made, L"S401", tarvo::duct::MirrorTrimmedText(hb));
        DuctCore_SetAttrValue2(made, L"S304",
                               tarvo::duct::MirrorTrimmedText(oldRise + oldBottom - hb));
    } else if (fittingKind == kRisingFortyFiveKind && !slopedFortyFive) {
        RisingWriteAttr(made, L"S401", tarvo::duct::MirrorTrimmedText(host::WtoF(s.lowerText)));
    }
    // The riser is fitted after the heights and links above are written, and before the new part
    // is published.
    DuctCore_FitRiserToMiddlePiece(call.plan, route);
    (void)KxceComn_AutoHideEntity(made);
    PublishMirrored(made, call.out, kChangedIn3D, 1);
    // The next mirroring starts its lookup from this point. Unlike the level path, which stores
    // the far end of its piece, this one stores the place of the fitting.
    carry.lastLinkedObject = made;
    carry.lastLinkedPoint = a0;
    (void)host::CentreDocumentViewOn(*call.plan, a0);
    // The view is read after centring, so the caller gets the view that already shows the new
    // part.
    if (call.view != nullptr)
        *call.view = host::DocumentView(*call.plan);
    return true;
}

}  // namespace tarvo::duct
