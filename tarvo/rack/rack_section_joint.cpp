// The rack section-to-plan builder: the steps it shares with its variant, its dispatch and the
// level change at the newest piece.
#include "tarvo/rack/rack_section_joint.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/slope_joint_heights.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_param_writer.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/rack/rack_piece_maker.h"
#include "tarvo/rack/rack_piece_params.h"
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_section_joint_steps.h"
#include "tarvo/rack/rack_start_group.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <cmath>
#include <numbers>

namespace tarvo::rack::joint {

// Counts back from the newest piece, starting at 1: in a list of four, 1 is list[3] and 4 is
// list[0]. Any k outside the list gives a null id, so callers ask for entries without checking the
// size first.
host::ObjectId Entry(const JointRun& run, int k)
{
    const host::ObjectIdList& list = *run.call.list;
    if (k < 1 || static_cast<std::size_t>(k) > list.size())
        return {};
    return list[list.size() - static_cast<std::size_t>(k)];
}

// The -1 for a null id lets the result of Entry be compared with a piece type directly.
int TypeOf(host::ObjectId id) { return id.IsNull() ? -1 : GetRackPartType(id); }

bool IsLevelPiece(host::ObjectId id) { return !KxceComn_RouteEndsDiffer(id, false); }

bool IsBendOrFortyFive(host::ObjectId id)
{
    const int type = TypeOf(id);
    return type == kBendType || type == kFortyFiveType;
}

// A null section object, a failed lookup and a null linked id all come back as nullopt, so a
// caller that holds a link may use its id without another null check.
std::optional<PlanLink> PlanLinkOf(const JointRun& run, host::ObjectId sectionObject)
{
    PlanLink link;
    if (sectionObject.IsNull() ||
        GetRackPlanLink(sectionObject, *run.call.plan, &link.point, &link.id, 0) != 0 ||
        link.id.IsNull())
        return std::nullopt;
    return link;
}

// Replaces only the coordinate that runs along the section axis. For x 1500 and base (200, 300), A
// gives (1500, 300), B (200, 1500), C (-1500, 300) and D (200, -1500). Any other letter ignores
// base and converts the distance through DuctCore_RouteToWorld.
host::Point3d MapSectionDistance(const std::wstring& letter, double x, host::Point3d base)
{
    if (letter == L"A")
        base.x = x;
    else if (letter == L"B")
        base.y = x;
    else if (letter == L"C")
        base.x = -x;
    else if (letter == L"D")
        base.y = -x;
    else
        return DuctCore_RouteToWorld({x, 0, 0});
    return base;
}

double ViewTurnDeg(const std::wstring& letter) { return duct::TurnOfViewLetter(letter).addDeg; }

// Positive degrees turn counter-clockwise and z is kept: (10, 0) about the origin by 90 becomes
// (0, 10).
host::Point3d RotatedAbout(const host::Point3d& p, const host::Point3d& centre, double deg)
{
    const double rad = deg * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, p.z};
}

// run.group is overwritten even when no group is found; the later steps then skip their grouping
// because they test it for null. The double-bend variant takes the group only, leaving
// CurrentRouteGroupName and the merge alone.
void JoinGroupOf(JointRun& run, host::ObjectId planPiece)
{
    run.group = RuleComn_getGroupID(planPiece, kRackRouteKind);
    if (run.doubleBend || run.group.IsNull())
        return;
    std::wstring name;
    if (RootComn_GetGroupNameFromGroupOid(run.group, name) == 0)
        CurrentRouteGroupName = name;
    MergeRouteGroups(run.group, planPiece);
}

// The id is appended on each call without a duplicate check, so call.out can hold an object
// several times, as P0 can after a level change.
void Publish(const JointRun& run, host::ObjectId id, int refresh)
{
    if (id.IsNull())
        return;
    KxceComn_Draw3D(id, 2, refresh);
    if (run.call.out != nullptr)
        run.call.out->push_back(id);
}

void Register(JointRun& run, host::ObjectId id, int refresh)
{
    if (id.IsNull())
        return;
    if (!run.group.IsNull()) {
        // The variant adds the piece as a plain group member, while the normal builder merges the
        // piece's group with the run's.
        if (run.doubleBend) {
            std::wstring name;
            (void)RootComn_AddGroupMember(run.group, id, name);
        } else {
            MergeRouteGroups(run.group, id);
        }
    }
    (void)KxceComn_AutoHideEntity(id);
    Publish(run, id, refresh);
}

// KxceComn_SetPlane takes the target first and the object second, the reverse of the order here.
// The direction items go along only when withLetter is set.
void PointAt(const JointRun& run, host::ObjectId object, host::ObjectId target, bool withLetter)
{
    if (object.IsNull() || target.IsNull())
        return;
    const host::StringList items = duct::DirectionLinkItems(run.call.letter);
    (void)KxceComn_SetPlane(target, object, withLetter ? &items : nullptr, kPlaneLinkApp);
}

// The letter travels with the plan object's link to the section, and the way back carries none.
// LinkSectionToPlan puts it on the other side, so the two are not interchangeable.
void LinkPlanToSection(const JointRun& run, host::ObjectId planObject, host::ObjectId section)
{
    PointAt(run, section, planObject, false);
    PointAt(run, planObject, section, true);
}

void LinkSectionToPlan(const JointRun& run, host::ObjectId section, host::ObjectId planObject)
{
    PointAt(run, section, planObject, true);
    PointAt(run, planObject, section, false);
}

double AttrNumber(host::ObjectId id, const wchar_t* item)
{
    return host::WtoF(duct::AttrText(id, item));
}

void WriteAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value)
{
    if (!id.IsNull())
        (void)DuctCore_SetEntityAttr(id, item, value);
}

std::wstring TrimmedHeight(double value)
{
    // With zero height digits RackHeightText is bypassed and the value is printed with six
    // decimals before trimming, so a fraction such as 2750.5 still reaches the trim step.
    std::wstring text = RackHeightDigits() == 0 ? host::Format(L"%f", value) : RackHeightText(value);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

// The whole attribute list is read, changed in one item and written back, which keeps the other
// items. An object without such a list is left as it is.
void WriteSlope(host::ObjectId id, double slope)
{
    auto attributes = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    if (!attributes)
        return;
    DuctCore_SetAttrS402(*attributes, slope);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, *attributes);
}

// The palette record and the view are independent: either may be null, and moveView false updates
// the record without shifting what the user sees.
void MoveRouteEnd(const JointRun& run, host::ObjectId id, const host::Point3d& point, bool moveView)
{
    if (run.call.palette != nullptr) {
        run.call.palette->routeEnd.lastPlanPiece = id;
        run.call.palette->routeEnd.lastPlanPoint = point;
    }
    if (moveView && run.call.view != nullptr) {
        run.call.view->center = {point.x, point.y};
        (void)host::SetCurrentView(*run.call.view);
    }
}

namespace {

// The engine's rack width and height from the palette's W and H texts for the scope, when the
// current document is a plan and the drag began on a plan entity; the old values come back.
class PaletteSizeScope {
public:
    explicit PaletteSizeScope(const JointRun& run)
        : m_width(RackCurrentWidth), m_height(RackCurrentHeight)
    {
        // The old values are already saved when this returns early, so the destructor may restore
        // them in every case. A free start (mode 0) and the double-bend variant keep the engine's
        // current sizes.
        if (run.doubleBend || run.call.palette == nullptr || run.call.startMode == 0 ||
            CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) !=
                CSecCtrl::kPlanWithSectionsRole)
            return;
        RackCurrentWidth = host::WtoI(run.call.palette->widthText);
        RackCurrentHeight = host::WtoI(run.call.palette->heightText);
    }
    ~PaletteSizeScope()
    {
        RackCurrentWidth = m_width;
        RackCurrentHeight = m_height;
    }
    // A copy would put the old sizes back a second time, possibly over values set in between.
    PaletteSizeScope(const PaletteSizeScope&) = delete;
    PaletteSizeScope& operator=(const PaletteSizeScope&) = delete;

private:
    int m_width;
    int m_height;
};

struct AxisEnds {
    host::Point3d first, second;
};
// Without an answer the caller falls back to a single point for both ends.
std::optional<AxisEnds> AxisEndsOf(host::ObjectId piece)
{
    AxisEnds ends;
    if (RuleComn_rootPoint(piece, ends.first, ends.second, false) != 0)
        return std::nullopt;
    return ends;
}

// Exact compare without wrapping: 0, 90, 180 and 270 are square, while 45 or 89.9 is oblique.
bool IsOblique(double deg)
{
    return deg != 0.0 && deg != 90.0 && deg != 180.0 && deg != 270.0;
}

std::wstring Param(host::ObjectId piece, const wchar_t* key)
{
    std::wstring value;
    (void)GetRackPartParam(piece, key, value);
    return value;
}

bool NameBegins(const std::wstring& name, const wchar_t* prefix)
{
    return name.starts_with(prefix);
}

// The "RB45T"/"RBT" rule: a level change through such a tee is set aside and the route goes on
// from the tee's height.
bool SetsLevelChangeAside(host::ObjectId tee, double& startHeight)
{
    const std::wstring name = duct::PartNameOf(tee);
    bool aside = NameBegins(name, L"RB45T");
    if (!aside && NameBegins(name, L"RBT")) {
        const double rotation = GetBlockRotationRaw(tee);
        // An A2 of 45 at rotation 90 sets the change aside; an A2 of 90, or a rotation of 0 or
        // 180, does not.
        aside = host::WtoF(Param(tee, L"A2:")) != 90.0 && (rotation == 90.0 || rotation == 270.0);
    }
    // startHeight changes only on this path, so otherwise the height of the accepted point stays
    // in force.
    if (aside) {
        host::Point3d at;
        (void)RootComn_GetOriginPoint(tee, at);
        startHeight = at.y;
    }
    return aside;
}

}  // namespace

// The level change of the newest piece: the joint's plan point, its fitting, the riser stand or
// sloped piece that completes it, and the cut of the plan piece it continues (the double-bend
// variant's own rules where run.doubleBend is set).
void BuildLevelChange(JointRun& run, const LevelChangeRoles& roles)
{
    const RackSectionJointCall& call = run.call;
    const std::wstring& letter = call.letter;
    const host::Point3d accepted = call.drag->point;
    const host::ObjectId e1 = Entry(run, 1);
    const host::ObjectId jointPiece = roles.joint;
    const host::ObjectId base = roles.base;

    host::Point3d r;
    (void)RootComn_GetOriginPoint(jointPiece, r);
    const double jointRotation = GetBlockRotationRaw(jointPiece);
    const double e1Height = AttrNumber(e1, L"S122");
    // Half of the base's S122 is the default. A bend or 45-degree joint turned to 90 or 270 whose
    // connect angle is not 90 takes the new piece's height instead: with 150 on the base and 100
    // on e1, the half is 50 and not 75. The variant discards both and uses W1 of the third newest
    // piece.
    double halfHeight = AttrNumber(base, L"S122") / 2.0;
    double connectAngle = 0.0;
    if (!run.doubleBend && IsBendOrFortyFive(jointPiece) &&
        (jointRotation == 90.0 || jointRotation == 270.0) &&
        GetPartAngleFromConnectPoints(jointPiece, connectAngle) == 0 && connectAngle != 90.0)
        halfHeight = e1Height / 2.0;
    if (run.doubleBend)
        halfHeight = host::WtoF(Param(Entry(run, 3), L"W1:")) / 2.0;
    const std::wstring jointText = RackHeightText(r.y);
    std::wstring bottomText = RackHeightText(r.y - halfHeight);
    const double rise = accepted.y - r.y;
    const double halfRise = rise / 2.0;
    double run_ = accepted.x - r.x;
    // A sideways move under 0.2 counts as vertical. The zero keeps an RB45L- fitting out of the
    // sloped branch below.
    if (std::abs(run_) < 0.2)
        run_ = 0.0;

    // Up to here everything has only been read, so leaving now changes nothing in the plan.
    const auto p0Link = PlanLinkOf(run, roles.planOf);
    if (!p0Link)
        return;
    const host::ObjectId p0 = p0Link->id;
    host::Point3d t = p0Link->point;
    JoinGroupOf(run, p0);

    // The working ends of P0 that find the joint's plan point.
    const bool p0Straight = TypeOf(p0) == kStraightType;
    const auto p0Ends = p0Straight ? AxisEndsOf(p0) : std::nullopt;
    // w1 and w2 are scratch copies that get corrected below; P0 itself is not moved by this. When
    // P0 is not straight or has no readable ends, both start at the link point.
    host::Point3d w1 = p0Ends ? p0Ends->first : t;
    host::Point3d w2 = p0Ends ? p0Ends->second : t;
    // Kept before any correction because the tee cases below measure from the uncorrected end.
    const host::Point3d p0First = w1;
    const bool negated = letter == L"C" || letter == L"D";
    const bool alongX = letter == L"A" || letter == L"C";
    auto axisOf = [&](const host::Point3d& p) { return alongX ? p.x : p.y; };
    auto setAxis = [&](host::Point3d& p, double v) { (alongX ? p.x : p.y) = v; };
    const auto baseEnds = AxisEndsOf(base);
    const std::vector<host::Point3d> baseLength = duct::LengthPointsOf(base);
    int tookLength = 2;  // which working end took B's length point
    if (run.doubleBend) {
        w2 = t;
    } else if (p0Ends && baseEnds && letter != L"F" && baseLength.size() >= 2) {
        // The P0 end that lies further from its matching base end is the one corrected, and it
        // takes the base's length point. With letter C, base ends 1000 and 3000 and P0 ends -1000
        // and -2800, the offsets are 0 and 200, so w2 gets the negated second length point.
        const double sign = negated ? -1.0 : 1.0;
        const double firstOff = std::abs(axisOf(w1) - sign * baseEnds->first.x);
        const double secondOff = std::abs(axisOf(w2) - sign * baseEnds->second.x);
        if (firstOff > secondOff) {
            setAxis(w1, sign * baseLength[0].x);
            tookLength = 1;
        } else {
            setAxis(w2, sign * baseLength[1].x);
        }
    } else if (letter == L"F") {
        w2 = t;
    }
    bool shifted = false;
    const host::Point3d mapped = MapSectionDistance(letter, r.x, t);
    // For the four axis letters only the coordinate along the axis counts, since the section
    // distance says nothing about the other one. Up to 0.5 of difference is taken as the same
    // place.
    const bool differs = letter == L"A" || letter == L"B" || letter == L"C" || letter == L"D"
                             ? std::abs(axisOf(mapped) - axisOf(t)) > 0.5
                             : mapped.DistanceTo(t) > 0.5;
    if (differs) {
        shifted = true;
        // With A or B the end that took the length point is moved to the joint, with C or D the
        // opposite one. The variant has no such record and goes by the sign of the axis alone; the
        // remaining letters move w2.
        host::Point3d* end = &w2;
        if (run.doubleBend)
            end = negated ? &w1 : &w2;
        else if (letter == L"A" || letter == L"B")
            end = tookLength == 1 ? &w1 : &w2;
        else if (negated)
            end = tookLength == 1 ? &w2 : &w1;
        if (letter == L"F")
            *end = mapped;
        else
            setAxis(*end, axisOf(mapped));
    }

    // The section points in plan orientation.
    const double turn = letter == L"A" ? 0.0 : ViewTurnDeg(letter);
    host::Point3d bFirst = baseEnds ? baseEnds->first : r;
    host::Point3d bSecond = baseEnds ? baseEnds->second : r;
    host::Point3d jointAt = r;
    if (turn != 0.0) {
        const host::Point3d centre = bFirst;
        bSecond = RotatedAbout(bSecond, centre, turn);
        jointAt = RotatedAbout(jointAt, centre, turn);
    }
    // A tee does not use the corrected working ends. Its point is reckoned from P0's first end,
    // and a tee of a kind not listed here keeps the link point.
    if (!run.doubleBend && TypeOf(jointPiece) == kTeeType) {
        const int pieceKind = GetRackPieceKind(jointPiece);
        if (pieceKind == 4) {
            const auto e4Ends = AxisEndsOf(Entry(run, 4));
            if (e4Ends)
                t = p0First + (jointAt - e4Ends->first);
        } else if (pieceKind == 21 || pieceKind == 22) {
            t = p0First;
            // Beyond 0.0011 to the growing side of the section the point stays on P0's first end;
            // otherwise the joint's offset from the base's first end is added.
            if (accepted.x - r.x <= 0.0011)
                t = t + (jointAt - bFirst);
        }
    } else {
        // The joint's place on the base picks the matching plan end: with base ends 0 and 4000 and
        // a joint at 4000 the distances are 4000 and 0, so w2 is taken. A tie also gives w2.
        t = jointAt.DistanceTo(bFirst) < jointAt.DistanceTo(bSecond) ? w1 : w2;
    }
    // The point of a start on a riser symbol overrides whatever was worked out above.
    if (call.startMode == 5)
        t = call.startPoint;

    // The fitting of the joint.
    host::ObjectId fitting;
    {
        // The extra block ends the size scope as soon as the fitting is made, so the engine's
        // sizes are back before anything else runs.
        const PaletteSizeScope sizes(run);
        (void)MakeRackCounterpart(jointPiece, base, e1, letter, t, &fitting);
    }
    if (fitting.IsNull())
        return;
    const int fittingType = TypeOf(fitting);
    // A hopper carries the joint's own height without the half height taken off. The change must
    // come before S401 is written and before jointHeight is read back from this text further down.
    if (fittingType == kHopperType)
        bottomText = jointText;
    WriteAttr(fitting, L"S401", bottomText);
    Register(run, fitting);

    const std::wstring fittingName = duct::PartNameOf(fitting);
    const double bendAngle = host::WtoF(Param(fitting, L"A2:"));
    const int fittingView = GetRackViewNumber(fitting);
    const double angleToJoint = RootComn_Get2PointAngle(accepted, r);

    // The plan piece that completes the level change.
    host::ObjectId piece;
    // Makes the inclined plan piece from the fitting to the new end. u is laid out along x from
    // the joint and then turned about it by the view letter; the two flags choose which lookup
    // supplies the starting point on the fitting, and without either it is the joint point.
    auto sloped = [&](bool nearestOfFitting, bool nearestConnect) {
        host::Point3d u{t.x + run_, t.y, t.z};
        if (letter != L"A")
            u = RotatedAbout(u, t, ViewTurnDeg(letter));
        host::Point3d first = t;
        if (nearestOfFitting) {
            host::ObjectId f = fitting;
            (void)KxComn_GetNearConnectPoint(f, u, first, nullptr);
        } else if (nearestConnect) {
            (void)DuctCore_GetNearestConnect(fitting, u, first);
        }
        host::ObjectId made;
        if (MakeRackSegmentCounterpart(e1, {first, u, t, u}, made) != 0)
            return made;
        // This uses the unsnapped distance, while u above uses run_. A rise of 500 over 2000 gives
        // a slope of 0.25, and with the joint at 3000 and a piece height of 100 the middle gets
        // S401 3200.
        const double horizontal = std::abs(accepted.x - r.x);
        // A rise over no run (reached only through rounding) keeps the piece level.
        const bool level = rise == 0.0 || horizontal == 0.0;
        const double slope = level ? 0.0 : rise / horizontal;
        WriteAttr(made, L"S401", RackHeightText(r.y + halfRise - e1Height / 2.0));
        WriteAttr(made, L"S304", RackHeightText(slope));
        // S402 is written for a real slope and for a flat piece, where it is 0, but not for a rise
        // without any run.
        if (!level || rise == 0.0)
            WriteSlope(made, slope);
        PointAt(run, e1, made, true);
        return made;
    };
    const bool obliqueBend = IsOblique(bendAngle);
    if (NameBegins(fittingName, L"RB45L-") && obliqueBend && run_ != 0.0) {
        piece = sloped(true, false);
        if (!run.doubleBend && !piece.IsNull()) {
            (void)SetRackPartParam(piece, L"VsNo:", L"01");
            // Views 3 and 4 take the complement: a bend angle of 30 is stored as 60 there and as
            // 30 in the other views.
            const double crsa = fittingView == 3 || fittingView == 4 ? 90.0 - bendAngle : bendAngle;
            (void)SetRackPartParam(piece, L"CRSA:", KxComn_RealFormat(crsa, RackHeightDigits(), 1));
            // Reads back the slope that sloped has just stored, so this has to follow that call.
            // Zero counts as rising.
            if (AttrNumber(piece, L"S402") >= 0.0)
                (void)SetRackPartParam(piece, L"CRSU:", L"1");
            else
                (void)SetRackPartParam(piece, L"CRSD:", L"2");
            UpdateRackEndSymbols(piece);
            MergeRouteGroups(run.group, piece);
            MergeRouteGroups(run.group, p0);
        }
    } else if ((NameBegins(fittingName, L"RBSTD-") || NameBegins(fittingName, L"RBSTU-")) &&
               obliqueBend) {
        piece = sloped(false, true);
    } else if (NameBegins(fittingName, L"RBHP-") && IsOblique(angleToJoint)) {
        piece = sloped(true, false);
    } else {
        // Whatever did not give a sloped piece gets a riser. A hopper's minus 90 is countered by
        // the plus 90 of the normal builder, while a bend at 90 is passed on as 180. In the
        // variant only a twisted size elbow gets a further turn.
        double rotation = GetBlockRotationDegrees(fitting);
        if (fittingType == kHopperType)
            rotation = KXComn_AngleAptitude(rotation - 90.0);
        if (run.doubleBend) {
            if (IsTwistedSizeElbow(fitting, L""))
                rotation = KXComn_AngleAptitude(rotation - 90.0);
        } else {
            rotation = KXComn_AngleAptitude(rotation + 90.0);
        }
        // The text is read back so that the riser meets the fitting at the very height written
        // into its S401. In a drop high lies under low: with a bottom of 2950, an accepted height
        // of 2000 and a piece height of 100, high is 1950.
        const double low =
            bottomText.empty() ? r.y - e1Height / 2.0 : host::WtoF(bottomText);
        const double high = accepted.y - e1Height / 2.0;
        (void)MakeRackRiserCounterpart(rotation, call.startMode == 5 ? call.startPoint : t, e1,
                                       low, high, piece);
    }

    // B and P0 name each other.
    PointAt(run, base, p0, false);
    PointAt(run, p0, base, true);

    if (!piece.IsNull() && !run.group.IsNull()) {
        if (run.doubleBend) {
            std::wstring name;
            (void)RootComn_AddGroupMember(run.group, piece, name);
        } else {
            MergeRouteGroups(run.group, piece);
        }
    }
    const int mode = run.doubleBend ? 2 : kRackRouteKind;
    // Taken from the text and not from r.y, so P0 and the new piece get the same rounded value as
    // the fitting.
    const double jointHeight = host::WtoF(bottomText);
    const bool jointIsTee = !run.doubleBend && TypeOf(jointPiece) == kTeeType;
    if (p0Straight && !jointIsTee) {
        // On a free start with a straight, bend, straight run the measured shift is disregarded,
        // which turns the fourth argument of the replace below to true.
        if (!run.doubleBend && call.startMode == 0 && TypeOf(e1) == kStraightType &&
            TypeOf(jointPiece) == kBendType && TypeOf(base) == kStraightType)
            shifted = false;
        host::ObjectIdList made;
        {
            // The replace draws on the same palette sizes as the fitting did, again for this block
            // only.
            const PaletteSizeScope sizes(run);
            made = ReplaceRackPieceAt(p0, fitting, mode, !shifted, true, false);
        }
        if (made.size() == 1) {
            LinkPlanToSection(run, made[0], base);
            if (!run.doubleBend) {
                MergeRouteGroups(run.group, made[0]);
                UpdateRackEndSymbols(made[0]);
            }
            Publish(run, made[0]);
        } else if (made.size() >= 2) {
            // With two pieces the first belongs to the section piece before the joint, which is
            // the fourth newest, and the second to the base. A shorter list has no such entry, so
            // the pieces are only published.
            if (call.list->size() > 3) {
                LinkPlanToSection(run, made[0], Entry(run, 4));
                LinkPlanToSection(run, made[1], base);
            }
            Publish(run, made[0]);
            Publish(run, made[1]);
        } else if (fittingType == kBendType) {
            LinkPlanToSection(run, p0, base);
            Publish(run, base);
            Publish(run, p0);
        }
    } else if (jointIsTee && GetRackPieceKind(jointPiece) == 4) {
        // The cut pieces' height notes show the floor level where elevations are annotated.
        std::wstring floorText;
        const bool elevations = duct::ElevationItemsKept();
        // The floor level is taken from P0's own height before the cut, because the notes of the
        // resulting pieces are rewritten from it afterwards.
        if (elevations)
            (void)DuctCore_GetFloorLevelText(0, p0, duct::AttrText(p0, L"S401"), floorText);
        const host::ObjectIdList made = ReplaceRackPieceAt(p0, fitting, mode, true, true, false);
        if (elevations && duct::HeightTextShowsElevation())
            duct::RewriteRebuiltHeightNotes(made, floorText);
        if (made.size() == 1) {
            LinkPlanToSection(run, made[0], base);
            Publish(run, made[0]);
        } else if (made.size() >= 2 && call.list->size() > 3) {
            LinkPlanToSection(run, made[0], Entry(run, 4));
            LinkPlanToSection(run, made[1], base);
            Publish(run, made[0]);
            Publish(run, made[1]);
        }
    } else if (TypeOf(p0) == kSlopeSymbolType && !jointIsTee && fittingType == kHopperType) {
        const double b = AttrNumber(p0, L"S401");
        const double top = b + AttrNumber(p0, L"S304");
        if (run.doubleBend) {
            WriteAttr(p0, L"S304", TrimmedHeight(jointHeight - b));
        } else if (std::abs(jointHeight - b) <= std::abs(jointHeight - top)) {
            // The end nearer to the joint moves and the other stays. For a foot of 2000 and a
            // length of 1000, a joint at 2100 gives foot 2100 and length 900, and a joint at 2900
            // gives foot 2000 and length 900. A tie moves the foot. The variant above keeps the
            // foot in every case.
            WriteAttr(p0, L"S401", TrimmedHeight(jointHeight));
            WriteAttr(p0, L"S304", TrimmedHeight(top - jointHeight));
        } else {
            WriteAttr(p0, L"S401", TrimmedHeight(b));
            WriteAttr(p0, L"S304", TrimmedHeight(jointHeight - b));
        }
        Publish(run, p0);
    }

    // X and E1 name each other; a hopper or 45-degree fitting puts X's foot at the joint.
    if (!piece.IsNull()) {
        LinkPlanToSection(run, piece, e1);
        if (fittingType == kHopperType) {
            // Both old values must be read before S401 is overwritten, since the far end is to
            // stay put: a level of 2950 and a length of 1050 end at 4000, so a joint at 3000
            // leaves a length of 1000.
            const double oldLevel = AttrNumber(piece, L"S401");
            const double oldLength = AttrNumber(piece, L"S304");
            WriteAttr(piece, L"S401", TrimmedHeight(jointHeight));
            WriteAttr(piece, L"S304", TrimmedHeight(oldLength + oldLevel - jointHeight));
        } else if (fittingType == kFortyFiveType) {
            WriteAttr(piece, L"S401", TrimmedHeight(jointHeight));
            std::vector<host::Point3d> length = duct::LengthPointsOf(piece);
            if (length.size() >= 2) {
                // Dropping y leaves the extent in the other axes: (0, 500) and (3000, 700) at the
                // same z give a length of 3000.
                length[0].y = 0.0;
                length[1].y = 0.0;
                WriteAttr(piece, L"S304", TrimmedHeight(length[0].DistanceTo(length[1])));
            }
        }
    }
    // Runs after the heights and lengths of P0 and the new piece are written, and only the normal
    // builder's call can add to call.out.
    if (run.doubleBend)
        DuctCore_FitSlopeJointHeights(*call.plan, *call.list);
    else
        FitRackRiserToSlope(*call.plan, *call.list, call.out);
    if (!piece.IsNull()) {
        (void)KxceComn_AutoHideEntity(piece);
        Publish(run, piece, 1);
    }
    Publish(run, p0, 1);
    // The view is centred on the joint's plan point, not on the far end of the new piece.
    MoveRouteEnd(run, piece, t, true);
}

}  // namespace tarvo::rack::joint

namespace tarvo::rack {

void MirrorRackSectionJoint(const RackSectionJointCall& call)
{
    using namespace joint;
    // The empty list is refused here because front() is called on it below.
    if (call.drag == nullptr || call.list == nullptr || call.plan == nullptr || call.list->empty())
        return;
    const PartnerDocumentScope inPlan(*call.plan);
    if (!inPlan.IsOpen())
        return;
    JointRun run(call);
    (void)GetRackStartPlanGroup(call.list->front());

    // The order of the last fitting and the piece it sits on depends on the start. In mode 0 the
    // piece is e2 and the fitting e3; in modes 1 and 5 it is the other way round. After the swap
    // first is the piece in either case.
    host::ObjectId first = Entry(run, 2), second = Entry(run, 3);
    if (call.startMode == 1 || call.startMode == 5)
        std::swap(first, second);
    if (IsBendOrFortyFive(first) && IsBendOrFortyFive(second)) {
        MirrorRackSectionDoubleBend(call);
        return;
    }
    const bool firstIsStraight = TypeOf(first) == kStraightType;
    // A riser is accepted in place of a straight piece only when the section route begins with it;
    // anything else makes nothing.
    const bool riserFirst = TypeOf(first) == kRiserType && first == call.list->front();
    if (!firstIsStraight && !riserFirst)
        return;

    const host::ObjectId e1 = Entry(run, 1), e2 = Entry(run, 2), e3 = Entry(run, 3);
    bool newLevelChange = !IsLevelPiece(e1);
    const bool prevLevelChange = !IsLevelPiece(e2);
    run.startHeight = call.drag->point.y;
    // The order of the tests matters, as the tee test replaces run.startHeight when it succeeds.
    if (newLevelChange && prevLevelChange && PlanLinkOf(run, e2) &&
        SetsLevelChangeAside(e3, run.startHeight))
        newLevelChange = false;
    if (newLevelChange) {
        LevelChangeRoles roles;
        // This is the same assignment as the swap above: the fitting becomes the joint, and the
        // piece it sits on gives both the base and the plan counterpart.
        roles.joint = call.startMode == 0 ? e3 : e2;
        roles.base = call.startMode == 0 ? e2 : e3;
        roles.planOf = roles.base;
        BuildLevelChange(run, roles);
        return;
    }
    // The first case needs a drag that did not begin on a plan entity. A straight piece after a
    // straight piece after a hopper gets the joint even if it did.
    if ((prevLevelChange && call.startEntity.IsNull()) ||
        (TypeOf(e1) == kStraightType && TypeOf(e2) == kStraightType &&
         TypeOf(e3) == kHopperType)) {
        run.levelJointDue = true;
        BuildReturnToLevel(run);
    }
    // Only mode 1 hands over e2 here; mode 5 goes with the free start.
    BuildNewStraightPiece(run, call.startMode == 1 ? e2 : e3);
}

}  // namespace tarvo::rack
