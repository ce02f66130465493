// The plan counterparts of the tail of a route drawn in a linked section drawing.
#include "tarvo/duct/linked/section_mirror_pieces.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_rising.h"
#include "tarvo/duct/piece/riser_stack.h"
#include "tarvo/duct/piece/route_height_attrs.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/view.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::duct::AttrText;
using tarvo::duct::JoinMirrorGroup;
using tarvo::duct::LinkWithSide;
using tarvo::duct::MirrorPlanLinkOf;
using tarvo::duct::MirrorRouteAt;
using tarvo::duct::PointWithSide;
using tarvo::duct::PublishMirrored;

// These values are compared with what DuctCore_GetPartKindDetail returns, except
// kPiecesDuctGroupKind, which is a group kind handed to RuleComn_getGroupID. It shares the value 2
// with kPiecesElbowKind, yet the two are not interchangeable.
constexpr int kPiecesEquipmentKind = 0;
constexpr int kPiecesStraightKind = 1;
constexpr int kPiecesElbowKind = 2;
constexpr int kPiecesTeeKind = 3;
constexpr int kPiecesStandKind = 5;
constexpr int kPiecesHopperKind = 10;
constexpr int kPiecesStandTeeKind = 52;
constexpr int kPiecesDuctGroupKind = 2;
constexpr double kPiecesRayLength = 100.0;

bool NameStarts(host::ObjectId id, const wchar_t* prefix)
{
    return tarvo::duct::PartNameOf(id).starts_with(prefix);
}

// TailIsLevel uses this to choose between the level and the rising path, and RunSectionMirror uses
// it to decide whether the bend needs a new plan fitting.
bool IsLevel(host::ObjectId piece)
{
    return !KxceComn_RouteEndsDiffer(piece, false);
}

// MirrorBend treats these two name families apart from the RBT- tees: the plan riser is linked and
// published but neither shortened nor continued by a new stand, and the height text has its own
// rounding.
bool IsSplitTee(host::ObjectId id)
{
    return NameStarts(id, L"RBTD") || NameStarts(id, L"RBTH");
}

double InsertionY(host::ObjectId id)
{
    return tarvo::duct::MirrorInsertionOf(id).y;
}

double InsertionX(host::ObjectId id)
{
    return tarvo::duct::MirrorInsertionOf(id).x;
}

// Sets the plan coordinate a section x maps to on the side: "B" y, "C" -x, "D" -y, else x.
void SetPlanCoordinateOfSide(host::Point3d& h, const std::wstring& side, double x)
{
    // An empty side counts as A and only the first letter is looked at. The other plan coordinate
    // keeps its value: with x 1500, side C sets h.x to -1500 and side D sets h.y to -1500.
    const wchar_t letter = side.empty() ? L'A' : side[0];
    if (letter == L'B')
        h.y = x;
    else if (letter == L'C')
        h.x = -x;
    else if (letter == L'D')
        h.y = -x;
    else
        h.x = x;
}

// A number of a record text, or its leading whole number.
double WholeOf(const std::wstring& text)
{
    return host::WtoI(text);
}

// The whole attribute record is read, changed in memory and written back, so the other items
// survive. A part without the record is left alone instead of getting a record with one item. With
// elevation set, the elevation items are derived from the same value, so they cannot drift from
// the height just written.
void WriteAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value, bool elevation)
{
    host::StringList attrs = tarvo::duct::RecordStrings(id, kxcomn::kAttributeApp);
    if (attrs.empty())
        return;
    DuctCore_SetArrayAttr(attrs, item, value);
    if (elevation && tarvo::duct::ElevationItemsKept())
        DuctCore_SetElevationAttrsFromHeight(attrs, value);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attrs, true);
}

// The last three parts of the route and the height worked with. The height starts as the picked y,
// may be replaced by the tee's y in TailIsLevel and is lowered in MirrorBend, so its meaning
// depends on how far the call has come. The route is held by reference and must outlive the
// struct.
struct Tail {
    const host::ObjectIdList& route;
    int n = 0;
    host::ObjectId last, bend, before;  // L, M, T
    int lastKind = -1, bendKind = -1, beforeKind = -1;
    double height = 0.0;  // P
};

// What the two mirroring steps share. The tail is a changeable reference, so a height lowered in
// MirrorBend stays lowered; MirrorLastPiece does not read it and takes its level from the plan
// fitting instead.
struct Call {
    Tail& tail;
    host::Document& plan;
    const std::wstring& side;
    host::ObjectId startObject;
    host::ObjectIdList* out;
    bool elbowPair = false;  // the twin of two elbows before the last piece
};

// The stand symbol of a tee inserted into a plan riser: the lower part of the riser goes to the
// part before the tee, a new stand carries it on from the tee's height. Only when the route
// holds the part before the riser piece.
host::ObjectId SplitRiserAtTee(const Call& call, host::ObjectId pt, const host::Point3d& h,
                               host::ObjectId group)
{
    const Tail& tail = call.tail;
    // The part before the riser piece is the fourth from the end. Both it and its plan counterpart
    // are checked before the first write, so a route without them leaves the plan riser as it was.
    const host::ObjectId beforeRiser = MirrorRouteAt(tail.route, tail.n - 4);
    const auto q4 = MirrorPlanLinkOf(beforeRiser, call.plan);
    if (beforeRiser.IsNull() || !q4)
        return {};
    // S401 is the riser's bottom and S304 its length above that. With bottom 1000, length 3000 and
    // a tee at 2500, the old riser is cut to 1500 and the new stand runs from 2500 to 4000. Both
    // values must be read before S304 is overwritten, because the old top s + b is still needed
    // for the stand.
    const double b = WholeOf(AttrText(pt, L"S401"));
    const double s = WholeOf(AttrText(pt, L"S304"));
    WriteAttr(pt, L"S304", tarvo::duct::rework::LevelText(tail.height - b), false);
    (void)KxceComn_SetPlane(beforeRiser, pt, nullptr, tarvo::kPlaneLinkApp);
    PublishMirrored(pt, call.out);
    double angle = GetBlockRotationDegrees(q4->id);
    // A counterpart that counts as singly placed has its symbol a quarter turn off the angle the
    // stand needs. The sum is folded back into one turn, so 300 plus 90 gives 30.
    if (DuctCore_IsSinglePlaced(q4->id) != 0)
        angle = tarvo::duct::FoldMirrorDegrees(angle + 90.0);
    host::ObjectId stand;
    if (DuctCore_InsertStandSymbol(angle, h, tail.before, tail.height, s + b, L"01", stand) != 0)
        return {};
    JoinMirrorGroup(group, stand);
    // The side text goes with the link from the plan object to the section piece; the link the
    // other way is written without extra text.
    const host::StringList sideOnly{call.side};
    (void)KxceComn_SetPlane(tail.before, stand, nullptr, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(stand, tail.before, &sideOnly, tarvo::kPlaneLinkApp);
    PublishMirrored(stand, call.out);
    (void)KxceComn_SetPlane(beforeRiser, q4->id, nullptr, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(q4->id, beforeRiser, &sideOnly, tarvo::kPlaneLinkApp);
    // The caller keeps this id to publish the riser stack around the new stand once the fitting
    // has joined the group. A null id means there was no split and skips that step.
    return stand;
}

// The plan fitting of the bend; the shift of the plan piece that follows comes back in shift.
void MirrorBend(Call& call, double& depth, double& shift)
{
    Tail& tail = call.tail;
    depth = 0.0;
    // For a last piece that is not round, the working height drops by half its S122 value: a
    // picked y of 3000 with 400 gives 2800. A round piece leaves depth at 0. The depth also goes
    // back to the caller, where MirrorLastPiece uses it for its end heights.
    if (DuctCore_IsRoundShape(tail.last) == 0) {
        depth = host::WtoF(AttrText(tail.last, L"S122"));
        tail.height -= depth / 2.0;
    }
    std::wstring heightText = tarvo::duct::rework::LevelText(tail.height);
    tarvo::duct::LinkedCarryState& carry = tarvo::duct::LinkedCarry();
    // All that follows hangs on the plan counterpart of the part before the bend, looked up with
    // the point the previous mirroring left behind. Without it no fitting is made, and
    // MirrorLastPiece can go on only when the bend already has a plan counterpart of its own.
    const auto beforeLink = MirrorPlanLinkOf(tail.before, call.plan, &carry.lastLinkedPoint);
    if (!beforeLink)
        return;
    const host::ObjectId pt = beforeLink->id;
    host::Point3d h = beforeLink->point;
    // The two texts are remembered before the branches below can change S304, so the carry state
    // holds the riser as it was found. The elbow pair leaves the earlier remembered values in
    // place.
    if (!call.elbowPair) {
        carry.rememberedHeight = AttrText(pt, L"S401");
        carry.rememberedLength = AttrText(pt, L"S304");
    }
    // Read before the plan piece is rebuilt at the fitting, so the split stand and the fitting
    // join the group that piece belonged to.
    const host::ObjectId group = RuleComn_getGroupID(pt, kPiecesDuctGroupKind);

    host::ObjectId splitStand;
    // The chain settles h, the plan point of the fitting, and adjusts the riser where the bend
    // calls for it. Names are tested before kinds, so a tee named RBT- or one of the split tees
    // does not reach the kind branches.
    if (NameStarts(tail.bend, L"RBT-")) {
        splitStand = SplitRiserAtTee(call, pt, h, group);
    } else if (IsSplitTee(tail.bend)) {
        (void)KxceComn_SetPlane(tail.before, pt, nullptr, tarvo::kPlaneLinkApp);
        PublishMirrored(pt, call.out);
    } else if (tail.bendKind == kPiecesStandTeeKind) {
        const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(pt);
        // A stand tee sits on the line through the first two connection points, at the foot of the
        // last linked point. With ports (0,0) and (1000,0) and a last point of (400,-50), the ray
        // runs at 90 degrees to (400,50) and meets the line at (400,0). With fewer than two ports
        // h stays at the link point.
        if (ports.size() >= 2) {
            const double along = std::atan2(ports[1].y - ports[0].y, ports[1].x - ports[0].x) +
                                 std::numbers::pi / 2.0;
            const host::Point3d from = carry.lastLinkedPoint;
            const host::Point3d to{from.x + kPiecesRayLength * std::cos(along),
                                   from.y + kPiecesRayLength * std::sin(along), from.z};
            (void)IntersectSegmentsFlat(ports[0], ports[1], from, to, h, 3);
        }
    } else if (tail.bendKind == kPiecesHopperKind) {
        host::Point3d at;
        (void)RootComn_GetOriginPoint(tail.bend, at);
        const host::Point3d before = h;
        // The hopper's section x replaces the one plan coordinate the side maps it to; the
        // coordinate across the route stays that of the plan counterpart.
        SetPlanCoordinateOfSide(h, call.side, at.x);
        if (call.elbowPair) {
            // Only one of the two coordinates can have changed, so the sum of both differences is
            // the distance moved: on side B, a y going from 1000 to 1300 gives 300.
            shift = std::abs(h.x - before.x) + std::abs(h.y - before.y);
        } else {
            const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(tail.bend);
            // Outside the elbow pair the shift is half the hopper's extent in section x: ports at
            // 1000 and 1600 give 300. MirrorLastPiece takes the shift off the plan length.
            shift = ports.size() >= 2 ? std::abs(ports[1].x - ports[0].x) / 2.0 : 0.0;
        }
    } else if (tail.bendKind == kPiecesElbowKind && carry.sectionReconstruction) {
        // A replayed elbow on a plan riser: the riser reaches the picked height.
        const double bottom = WholeOf(AttrText(pt, L"S401"));
        // S304 holds a length and not a height, so the bottom is taken off: a height of 2800 over
        // a bottom of 1000 is written as 1800.
        WriteAttr(pt, L"S304", tarvo::duct::rework::LevelText(tail.height - bottom), false);
    } else if (call.elbowPair && tail.lastKind == kPiecesStraightKind &&
               std::abs(InsertionX(tail.before) - InsertionX(tail.bend)) >= 0.001) {
        // Two elbows not one above the other: the plan fitting lines up with the second.
        SetPlanCoordinateOfSide(h, call.side, InsertionX(tail.bend));
    }

    host::ObjectId fitting;
    // The fitting is inserted at h, and h is also stored as the last linked point further down, so
    // each adjustment of h has to be done by now.
    DuctCore_CopyPartToPlane(tail.bend, tail.before, tail.last, call.side, h, &fitting);
    if (fitting.IsNull())
        return;
    // The starting value of the fitting's height text: the working height for an elbow pair, else
    // the height the plan counterpart already carries. The branches below replace it for a stand
    // and for a sloped straight piece.
    heightText = call.elbowPair ? tarvo::duct::rework::LevelText(tail.height) : AttrText(pt, L"S401");
    const int ptKind = DuctCore_GetPartKindDetail(pt);
    if (ptKind == kPiecesStandKind) {
        if (!IsSplitTee(tail.bend)) {
            // In a four-part route from equipment, a riser whose S016 is KAKU takes another half
            // of its own S122 off the height: 2800 with 300 gives 2650. This has to come before
            // the text is made.
            if (host::ToUpperAscii(AttrText(pt, L"S016")) == L"KAKU" && tail.n == 4 &&
                DuctCore_GetPartKindDetail(tail.route.front()) == kPiecesEquipmentKind)
                tail.height -= host::WtoF(AttrText(pt, L"S122")) / 2.0;
            heightText = tarvo::duct::rework::LevelText(tail.height);
            // For a tee the links stay as the branches above left them; writing the plain link
            // here would overrule that choice.
            if (tail.bendKind != kPiecesTeeKind)
                LinkWithSide(tail.before, pt, call.side);
        } else {
            // With a real precision of 0 the text is made from a whole number. The elbow pair cuts
            // the fraction off, so 2650.7 becomes 2650, while the other form goes through
            // KxComn_C4O5I. Any other precision passes the height on unrounded.
            const bool whole = tarvo::duct::RealPrecision() == 0;
            heightText = tarvo::duct::rework::LevelText(
                !whole ? tail.height
                       : (call.elbowPair ? std::trunc(tail.height) : KxComn_C4O5I(tail.height)));
        }
        PublishMirrored(pt, call.out);
    } else if (ptKind == kPiecesStraightKind) {
        // A plan piece with a slope in S402 has no single height to hand on, so the last section
        // piece's insertion y is used. At precision 0 it is rounded half away from zero: 2499.5
        // becomes 2500 and -2499.5 becomes -2500.
        if (DuctCore_GetS402Value(pt) != 0.0) {
            const double y = InsertionY(tail.last);
            heightText = tarvo::duct::rework::LevelText(
                tarvo::duct::RealPrecision() == 0 ? std::trunc(y + (y < 0 ? -0.5 : 0.5)) : y);
        }
        LinkWithSide(tail.before, pt, call.side);
    }
    // MirrorLastPiece finds the fitting through this link of the bend and reads its S401 as the
    // level, so both the link and the height must be written before MirrorBend returns.
    PointWithSide(tail.bend, fitting, call.side);
    WriteAttr(fitting, L"S401", heightText, true);
    // A straight plan piece is rebuilt to meet the fitting, and the first rebuilt piece takes over
    // the link of the section piece. When nothing comes back, the link written above stays valid.
    // Stands are not rebuilt here.
    if (ptKind == kPiecesStraightKind) {
        const host::ObjectIdList rebuilt =
            tarvo::duct::RebuildPlanPieceAt(pt, fitting, false, false);
        if (!rebuilt.empty()) {
            PointWithSide(tail.before, rebuilt.front(), call.side);
            PublishMirrored(rebuilt.front(), call.out);
        }
    }
    JoinMirrorGroup(group, fitting);
    // The split changed the riser's heights, so the parts found around the new stand are published
    // too. This comes after the fitting has joined the group, because the stack is collected from
    // that group.
    if (!splitStand.IsNull()) {
        host::ObjectIdList risers, others;
        if (DuctCore_CollectRiserStack(group, {splitStand}, risers, others) != 0) {
            for (host::ObjectId id : risers)
                PublishMirrored(id, call.out);
            for (host::ObjectId id : others)
                PublishMirrored(id, call.out);
        }
    }
    (void)KxceComn_AutoHideEntity(fitting);
    PublishMirrored(fitting, call.out, tarvo::duct::kChangedIn3D, 1);
    // The stored point steers the next lookup of the plan counterpart; MirrorLastPiece replaces
    // both values when it gets as far as making a piece.
    carry.lastLinkedObject = fitting;
    carry.lastLinkedPoint = h;
}

// The section axis of the piece: its length points, else its connection points.
std::vector<host::Point3d> SectionAxisOf(host::ObjectId piece)
{
    // The result can still hold fewer than two points, which the caller has to check before it
    // takes a direction from them.
    std::vector<host::Point3d> axis = tarvo::duct::LengthPointsOf(piece);
    if (axis.size() < 2)
        axis = tarvo::duct::ConnectPointsOf(piece);
    return axis;
}

// The exact comparison works because the caller passes a whole, rounded degree. 360 is listed
// since an angle such as 359.7 rounds up to it.
bool IsAxisDegree(double deg)
{
    return deg == 0.0 || deg == 90.0 || deg == 180.0 || deg == 270.0 || deg == 360.0;
}

// The plan straight piece of the level last piece, from the plan fitting of the bend.
void MirrorLastPiece(Call& call, double depth, double shift, host::ViewParams* view)
{
    Tail& tail = call.tail;
    // The fitting may have been made a moment ago by MirrorBend or come from an earlier call.
    // Without it there is neither a level nor a start point, so nothing is drawn.
    const auto bendLink = MirrorPlanLinkOf(tail.bend, call.plan);
    if (!bendLink)
        return;
    const host::ObjectId pf = bendLink->id;
    const std::wstring level = AttrText(pf, L"S401");
    const host::ObjectId group = RuleComn_getGroupID(pf, kPiecesDuctGroupKind);
    const std::vector<host::Point3d> axis = SectionAxisOf(tail.last);
    if (axis.size() < 2)
        return;
    const host::Point3d t0 = axis[0], t1 = axis[1];
    const double a = tarvo::duct::FoldMirrorDegrees(std::atan2(t1.y - t0.y, t1.x - t0.x) * 180.0 /
                                                    std::numbers::pi);
    const double rounded = std::round(a);
    const double theta = tarvo::duct::PlanDirectionOfLevelPiece(
        a, call.side, tarvo::duct::DuctEngine().baseAngleDeg);
    // The half depth counts only when the plan fitting's S016 is KAKU. When MirrorBend was not
    // run, depth is 0 and so is e.
    const double e = host::ToUpperAscii(AttrText(pf, L"S016")) == L"KAKU" ? depth / 2.0 : 0.0;
    double length = t0.DistanceTo(t1);
    // The plan shows a slanted piece shortened, so its length is replaced by the x part: 1000 at
    // 30 degrees covers about 866. The test uses the rounded degree, so an axis at 0.4 degrees
    // keeps its full length.
    if (!IsAxisDegree(rounded)) {
        double x = 0.0, y = 0.0;
        DuctCore_PolarComponents(a, length, x, y);
        length = x;
    }
    const double rad = theta * std::numbers::pi / 180.0;
    const host::Point3d h2 = bendLink->point;
    std::vector<host::Point3d> points;
    host::Point3d z;
    host::ObjectId replaced;
    // Only a section reconstruction looks for an existing counterpart of the last piece; ordinary
    // drawing takes the branch that starts at the fitting.
    const auto lastLink = tarvo::duct::LinkedCarry().sectionReconstruction
                              ? MirrorPlanLinkOf(tail.last, call.plan)
                              : std::nullopt;
    if (lastLink) {
        // A replayed route: the plan piece of L is drawn again from where its old one starts.
        replaced = lastLink->id;
        host::Point3d o = lastLink->point;
        const std::vector<host::Point3d> oldPorts = tarvo::duct::ConnectPointsOf(replaced);
        const std::vector<host::Point3d> oldLength = tarvo::duct::LengthPointsOf(replaced);
        if (!oldPorts.empty() && !oldLength.empty())
            o = oldLength.front();
        z = {o.x + length * std::cos(rad), o.y + length * std::sin(rad), o.z};
        // This a is a point and hides the angle a declared above, so the angle cannot be read
        // inside this branch.
        host::Point3d a = z;
        host::ObjectId near = pf;
        if (!oldPorts.empty())
            a = oldPorts.front();
        else
            (void)KxComn_GetNearConnectPoint(near, z, a, nullptr);
        host::Point3d b = a;
        double distance = 0.0;
        (void)RootComn_GetNearConnectPoint(pf, a, b, distance);
        points = {a, b, o, z};
    } else {
        // The hopper's shift comes off the length before the far end is placed: a length of 2000
        // with a shift of 300 and a direction of 90 degrees puts z 1700 above h2 in y.
        const double run = length - shift;
        z = {h2.x + run * std::cos(rad), h2.y + run * std::sin(rad), h2.z};
        host::Point3d start = h2;
        host::ObjectId near = pf;
        (void)KxComn_GetNearConnectPoint(near, z, start, nullptr);
        // Two pairs that end at the same z: the first starts at the fitting's connection point,
        // the second at the link point h2.
        points = {start, z, h2, z};
    }

    host::ObjectId piece;
    if (DuctCore_MakePlaneRoute(tail.last, points, &piece, nullptr, &level) != 0)
        return;
    // The old plan piece goes only once the new one stands, so a failed make loses nothing.
    if (!replaced.IsNull())
        (void)RuleComn_eraseAll(replaced);
    // The items are changed in memory and written once below. The level set first is the fallback
    // that the slope case replaces.
    host::StringList attrs = tarvo::duct::RecordStrings(piece, kxcomn::kAttributeApp);
    DuctCore_SetArrayAttr(attrs, L"S401", level);
    if (tarvo::duct::ElevationItemsKept())
        DuctCore_SetElevationAttrsFromHeight(attrs, level);
    // S304 is taken from the length points of the finished plan piece, so it agrees with what was
    // drawn and not with the section length.
    const std::vector<host::Point3d> planLength = tarvo::duct::LengthPointsOf(piece);
    if (planLength.size() >= 2)
        DuctCore_SetArrayAttr(
            attrs, L"S304", tarvo::duct::rework::LevelText(planLength[0].DistanceTo(planLength[1])));
    // The piece counts as sloped when its end heights differ after KxComn_C4O5I. S401 then gets
    // the mean: ends at 2800 and 2900 with e 200 count as 2600 and 2700 and give 2650.
    if (KxComn_C4O5I(t0.y - e) != KxComn_C4O5I(t1.y - e)) {
        const std::wstring mean = tarvo::duct::MirrorTrimmedText(((t0.y - e) + (t1.y - e)) / 2.0);
        DuctCore_SetArrayAttr(attrs, L"S401", mean);
        if (tarvo::duct::ElevationItemsKept())
            DuctCore_SetElevationAttrsFromHeight(attrs, mean);
        wchar_t slope[64];
        std::swprintf(slope, 64, L"%.*g", 15, DuctCore_GetSlopeTangent(rounded));
        std::wstring slopeText = slope;
        DuctCore_TrimDecimalText(slopeText, false);
        // The slope replaces an S402 item that is already there; unlike SetSlopeItem in the rising
        // path, no item is added when it is absent.
        if (std::any_of(attrs.begin(), attrs.end(),
                        [](const std::wstring& item) { return item.starts_with(L"S402|"); }))
            DuctCore_SetArrayAttr(attrs, L"S402", slopeText);
    }
    if (!attrs.empty())
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attrs, true);
    PointWithSide(tail.last, piece, call.side);
    JoinMirrorGroup(group, piece);
    // Here the fitting is the part rebuilt, at the new piece. If parts come back, the first takes
    // over the last piece's link; if none do, the riser is fitted to the middle piece instead.
    const host::ObjectIdList rebuilt = tarvo::duct::RebuildPlanPieceAt(pf, piece, false, false);
    if (!rebuilt.empty()) {
        PointWithSide(tail.last, rebuilt.front(), call.side);
        PublishMirrored(rebuilt.front(), call.out);
    } else {
        DuctCore_FitRiserToMiddlePiece(&call.plan, tail.route);
    }
    PublishMirrored(piece, call.out, tarvo::duct::kChangedIn3D, 1);
    tarvo::duct::LinkedCarry().lastLinkedObject = piece;
    tarvo::duct::LinkedCarry().lastLinkedPoint = z;
    (void)host::CentreDocumentViewOn(call.plan, z);
    if (view != nullptr)
        *view = host::DocumentView(call.plan);
}

// Whether the route's tail is mirrored as a level last piece; P may move to the bend's height.
bool TailIsLevel(Tail& tail, host::Document& plan)
{
    // A tail whose last piece rises can still take the level path: when the part before it rises
    // too and has a plan counterpart, and the bend is an RB45T tee or an RBT tee with A2 other
    // than 90 that is turned to 90 or 270. The working height then becomes the tee's own y instead
    // of the picked one.
    bool lastRises = !IsLevel(tail.last);
    const bool beforeRises = !IsLevel(tail.before);
    if (lastRises && beforeRises && MirrorPlanLinkOf(tail.before, plan)) {
        const bool slopedTee = NameStarts(tail.bend, L"RB45T");
        bool turnedTee = false;
        if (!slopedTee && NameStarts(tail.bend, L"RBT")) {
            const double rotation = GetBlockRotationRaw(tail.bend);
            turnedTee = host::WtoF(DuctCore_GetDuctParaByKey(tail.bend, L"A2:")) != 90.0 &&
                        (rotation == 90.0 || rotation == 270.0);
        }
        if (slopedTee || turnedTee) {
            lastRises = false;
            tail.height = InsertionY(tail.bend);
        }
    }
    return !lastRises;
}

}  // namespace

namespace tarvo::duct {

double PlanDirectionOfLevelPiece(double sectionDeg, const std::wstring& side, double baseAngleDeg)
{
    const double folded = FoldMirrorDegrees(sectionDeg);
    // The section axis is reduced to pointing right or left. An axis at 200 degrees gives 180;
    // side B turns that to -90, which folds to 270.
    double theta = folded < 90.0 || folded >= 270.0 ? 0.0 : 180.0;
    if (side == L"A")
        return theta;
    if (side == L"B")
        theta -= 270.0;
    else if (side == L"C")
        theta -= 180.0;
    else if (side == L"D")
        theta -= 90.0;
    else
        theta += baseAngleDeg;
    // Rounding comes before folding, so 359.6 becomes 360 and then 0, and the result stays below
    // 360.
    return FoldMirrorDegrees(std::round(theta));
}

}  // namespace tarvo::duct

namespace {

// Both twins after their choice: the tail classified, then the rising or the level path.
void RunSectionMirror(dragdata* record, const host::ObjectIdList& route, host::Document& plan,
                      const std::wstring& side, host::ViewParams* view,
                      host::ObjectId startObject, host::ObjectIdList* out,
                      const tarvo::duct::MirrorStart* start, bool elbowPair)
{
    // Both callers have checked that the route holds at least three parts, which the indexes down
    // to n - 3 rely on.
    const int n = static_cast<int>(route.size());
    Tail tail{route, n, route[n - 1], route[n - 2], route[n - 3]};
    tail.lastKind = DuctCore_GetPartKindDetail(tail.last);
    // While the commit turns a route from equipment into drawing objects, a tail ending at an
    // elbow is not mirrored.
    if (tail.lastKind == kPiecesElbowKind && tarvo::duct::DuctEngine().commitRunning != 0 &&
        DuctCore_GetPartKindDetail(route.front()) == kPiecesEquipmentKind)
        return;
    tail.bendKind = DuctCore_GetPartKindDetail(tail.bend);
    tail.beforeKind = DuctCore_GetPartKindDetail(tail.before);
    tail.height = record != nullptr ? record->point.y : 0.0;
    const bool standStarts = n == 3 && tail.beforeKind == kPiecesStandKind;
    // This has to follow the setting of the height, which TailIsLevel may overwrite, and it runs
    // before the plan document is opened.
    const bool level = TailIsLevel(tail, plan);

    const tarvo::PartnerDocumentScope inPlan(plan);
    if (!inPlan.IsOpen())
        return;
    if (!level) {
        // The rising path gets the drag record and works out its own heights; neither the tail's
        // height nor the start object is handed on.
        tarvo::duct::RisingMirrorCall rising;
        rising.record = record;
        rising.route = &route;
        rising.plan = &plan;
        rising.side = side;
        rising.start = start;
        rising.elbowPair = elbowPair;
        rising.view = view;
        rising.out = out;
        (void)tarvo::duct::MirrorRisingTail(rising);
        return;
    }
    Call call{tail, plan, side, startObject, out, elbowPair};
    const bool hopperBetweenPieces = tail.lastKind == kPiecesStraightKind &&
                                     tail.beforeKind == kPiecesStraightKind &&
                                     tail.bendKind == kPiecesHopperKind;
    // An elbow pair gets a fitting only without a start object. The other form also needs a rising
    // part before the bend or a stand at the start, but a hopper between two straight pieces is
    // mirrored in any case. When this is false, MirrorLastPiece relies on a fitting the bend
    // already has.
    const bool mirrorBend =
        elbowPair ? startObject.IsNull()
                  : ((!IsLevel(tail.before) || standStarts) && startObject.IsNull()) ||
                        hopperBetweenPieces;
    double depth = 0.0, shift = 0.0;
    if (mirrorBend)
        MirrorBend(call, depth, shift);
    MirrorLastPiece(call, depth, shift, view);
}

}  // namespace

void DuctCore_MirrorSectionPieces(dragdata* record, const host::ObjectIdList& route,
                                  host::Document& plan, std::wstring side, host::ViewParams* view,
                                  host::ObjectId startObject, host::ObjectIdList* out,
                                  const tarvo::duct::MirrorStart* start)
{
    const int n = static_cast<int>(route.size());
    if (n < 3)
        return;
    const int beforeKind = DuctCore_GetPartKindDetail(route[n - 3]);
    // The elbow pair is tested first, because the check further down turns away a route whose
    // third-last part is an elbow.
    if (beforeKind == kPiecesElbowKind &&
        DuctCore_GetPartKindDetail(route[n - 2]) == kPiecesElbowKind) {
        DuctCore_MirrorSectionElbowPair(record, route, plan, side, view, startObject, out, start);
        return;
    }
    const bool standStarts = n == 3 && beforeKind == kPiecesStandKind;
    if (beforeKind != kPiecesStraightKind && !standStarts)
        return;
    RunSectionMirror(record, route, plan, side, view, startObject, out, start, false);
}

void DuctCore_MirrorSectionElbowPair(dragdata* record, const host::ObjectIdList& route,
                                     host::Document& plan, std::wstring side,
                                     host::ViewParams* view, host::ObjectId startObject,
                                     host::ObjectIdList* out, const tarvo::duct::MirrorStart* start)
{
    const int n = static_cast<int>(route.size());
    if (n < 3 || DuctCore_GetPartKindDetail(route[n - 3]) != kPiecesElbowKind)
        return;
    RunSectionMirror(record, route, plan, side, view, startObject, out, start, true);
}
