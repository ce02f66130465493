// The rack section-to-plan builder's level steps: the joint where the route comes back to level,
// and the new plan straight piece of the newest section piece.
#include "tarvo/rack/rack_section_joint_steps.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/slope_joint_heights.h"
#include "tarvo/rack/rack_end_lines.h"
#include "tarvo/rack/rack_part_param_writer.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_maker.h"
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_riser_stack.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_start_group.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/duct/core/part_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::rack::joint {

namespace {

// "RBT-": a tee whose third character is "T" and fourth "-"; "RBTD"/"RBTH" with "D" or "H".
bool IsPlainTeeName(const std::wstring& name)
{
    // The length test comes first so that a short or empty name is never indexed past its end. The
    // first two characters are not looked at, which is why the callers test the part type as well.
    return name.size() >= 4 && name[2] == L'T' && name[3] == L'-';
}
bool IsDividedTeeName(const std::wstring& name)
{
    return name.size() >= 4 && name[2] == L'T' && (name[3] == L'D' || name[3] == L'H');
}

// A height in the height format, or with 0 decimals rounded half up ("%d").
std::wstring RoundedHeightText(double value)
{
    if (RackHeightDigits() == 0)
        return host::Format(L"%d", static_cast<int>(KxComn_C4O5I(value)));
    return RackHeightText(value);
}

// Length points are preferred, and connection points stand in when there are fewer than two. The
// result can still hold fewer than two points, so the caller checks the size before it indexes.
std::vector<host::Point3d> DirectionPoints(host::ObjectId piece)
{
    std::vector<host::Point3d> points = duct::LengthPointsOf(piece);
    if (points.size() < 2)
        points = duct::ConnectPointsOf(piece);
    return points;
}

}  // namespace

// Works from E2's plan counterpart p2: E3's kind decides what is prepared on the plan side, then
// the fitting is made at t2, given its height and, where p2 is a straight piece, set in place of
// part of it. Without a counterpart of E2 nothing is written. run.shift is left behind for
// BuildNewStraightPiece, so this step has to come before that one.
void BuildReturnToLevel(JointRun& run)
{
    const RackSectionJointCall& call = run.call;
    const host::ObjectId e1 = Entry(run, 1), e2 = Entry(run, 2), e3 = Entry(run, 3),
                         e4 = Entry(run, 4);
    // Half of E1's S122 comes off the start height: 3000 with an S122 of 100 gives 2950.
    const double bottom = run.startHeight - AttrNumber(e1, L"S122") / 2.0;
    const auto p2Link = PlanLinkOf(run, e2);
    if (!p2Link)
        return;
    const host::ObjectId p2 = p2Link->id;
    host::Point3d t2 = p2Link->point;
    JoinGroupOf(run, p2);

    const std::wstring e3Name = duct::PartNameOf(e3);
    const int e3Type = TypeOf(e3);
    host::ObjectId riserStart;
    if (e3Type == kTeeType && IsPlainTeeName(e3Name)) {
        const auto p4Link = PlanLinkOf(run, e4);
        // Both values are read before S304 is overwritten, because the old length is still needed
        // for the stand. With level 2000, length 1500 and bottom 2950, p2 is cut to 950 and the
        // stand takes the rest, from 2950 to 3500.
        const int level = host::WtoI(duct::AttrText(p2, L"S401"));
        const int length = host::WtoI(duct::AttrText(p2, L"S304"));
        WriteAttr(p2, L"S304", RackHeightText(bottom - level));
        if (p4Link)
            PointAt(run, e4, p2, false);
        Publish(run, p2);
        host::ObjectId stand;
        const double rotation = p4Link ? GetBlockRotationDegrees(p4Link->id) : 0.0;
        // A result other than 0 leaves riserStart null, and the stack update at the end is then
        // skipped.
        if (MakeRackRiserCounterpart(rotation, t2, e3, bottom, level + length, stand) == 0) {
            if (!run.group.IsNull())
                MergeRouteGroups(run.group, stand);
            // The stand names E3; E3 is pointed at the joint fitting below, so that making
            // the fitting does not take the stand for E3's earlier counterpart and erase it.
            PointAt(run, stand, e3, true);
            Publish(run, stand);
            riserStart = stand;
            if (p4Link)
                LinkPlanToSection(run, p4Link->id, e4);
        }
    } else if (e3Type == kTeeType && IsDividedTeeName(e3Name)) {
        PointAt(run, e2, p2, false);
        Publish(run, p2);
    } else if (e3Type == kHopperType) {
        host::Point3d at;
        (void)RootComn_GetOriginPoint(e3, at);
        const host::Point3d before = t2;
        // Without a letter only x moves and run.shift stays as it was. With one, the distance t2
        // travels along its axis is kept in run.shift: from x 5000 to 5300 it is 300, and a new
        // straight piece of 2000 comes out as 1700. A letter outside A to D is mapped like A.
        if (call.letter.empty()) {
            t2.x = at.x;
        } else {
            t2 = MapSectionDistance(call.letter == L"A" || call.letter == L"B" ||
                                            call.letter == L"C" || call.letter == L"D"
                                        ? call.letter
                                        : std::wstring(L"A"),
                                    at.x, t2);
            run.shift = std::abs(t2.x - before.x) + std::abs(t2.y - before.y);
        }
    }

    // The return value is dropped, so a null id is the sign that no fitting was made.
    host::ObjectId fitting;
    const std::wstring angleText = L"T";
    (void)MakeRackCounterpart(e3, e2, e1, call.letter, t2, &fitting, &angleText);
    if (fitting.IsNull())
        return;

    // The fitting starts with p2's own level text, which holds for a level straight piece. The
    // branches below replace it where p2 is a riser or a sloped piece.
    std::wstring height = duct::AttrText(p2, L"S401");
    const int p2Type = TypeOf(p2);
    const bool dividedTee = e3Type == kTeeType && IsDividedTeeName(e3Name);
    if (p2Type == kRiserType) {
        if (!dividedTee) {
            const double b = AttrNumber(p2, L"S401");
            double r = AttrNumber(p2, L"S304");
            // A zero S304 is filled in only if the number after the five-character prefix is not
            // 0; with several such items the last one counts. The value comes from the first list
            // entry's length point nearer to its neighbour, less half that entry's S122. Entry
            // counts from the newest, so size - 1 is the second entry of the list.
            if (r == 0.0) {
                const host::StringList para = duct::RecordStrings(p2, L"KX_DUCTPARA");
                std::wstring alone;
                for (const std::wstring& item : para)
                    if (item.starts_with(L"単独配置:"))
                        alone = item.substr(5);
                const host::ObjectId first = call.list->front();
                const host::ObjectId near = Entry(run, static_cast<int>(call.list->size()) - 1);
                const std::vector<host::Point3d> length = duct::LengthPointsOf(first);
                if (host::WtoF(alone) != 0.0 && length.size() >= 2 && !near.IsNull()) {
                    host::Point3d origin;
                    (void)RootComn_GetOriginPoint(near, origin);
                    const host::Point3d& nearer =
                        length[0].DistanceTo(origin) <= length[1].DistanceTo(origin) ? length[0]
                                                                                     : length[1];
                    r = nearer.y - AttrNumber(first, L"S122") / 2.0;
                }
            }
            // The lowered h goes to the fitting alone; p2 gets its own level b back in the height
            // format.
            double h = bottom;
            if (call.list->size() == 4 && TypeOf(call.list->front()) == kEquipmentType)
                h -= AttrNumber(p2, L"S122") / 2.0;
            height = RackHeightText(h);
            WriteAttr(p2, L"S401", RackHeightText(b));
            WriteAttr(p2, L"S304", RackHeightText(r));
            if (e3Type != kTeeType)
                LinkPlanToSection(run, p2, e2);
        } else {
            height = RoundedHeightText(bottom);
        }
        UpdateRackEndSymbols(p2);
        Publish(run, p2);
    } else if (p2Type == kStraightType) {
        // BuildNewStraightPiece gives a sloped piece the mean of its end heights as S401, which is
        // not the height at the joint. The fitting therefore takes E1's origin height instead.
        if (AttrNumber(p2, L"S402") != 0.0) {
            host::Point3d origin;
            (void)RootComn_GetOriginPoint(e1, origin);
            height = RoundedHeightText(origin.y);
        }
        UpdateRackEndSymbols(p2);
        LinkPlanToSection(run, p2, e2);
    }
    PointAt(run, e3, fitting, true);
    WriteAttr(fitting, L"S401", height);

    if (p2Type == kStraightType) {
        const host::ObjectIdList made =
            ReplaceRackPieceAt(p2, fitting, kRackRouteKind, false, false, false);
        // E2 was linked to p2 just above. When the replacement returns a piece, both links are
        // written again so that E2 and that piece name each other.
        if (!made.empty()) {
            if (!run.group.IsNull()) {
                MergeRouteGroups(run.group, made[0]);
                MergeRouteGroups(run.group, fitting);
            }
            UpdateRackEndSymbols(made[0]);
            RemoveRackEndLines(2, made[0]);
            PointAt(run, e2, made[0], true);
            Publish(run, made[0]);
            PointAt(run, made[0], e2, true);
        }
    }
    if (!run.group.IsNull())
        MergeRouteGroups(run.group, fitting);
    // Runs after the fitting has joined the group, since the stack is worked out from the group
    // and the new stand. The search of the caller's list keeps a riser already published from
    // being entered twice.
    if (!riserStart.IsNull()) {
        host::ObjectIdList start = {riserStart}, risers, symbols;
        (void)UpdateRackRiserStack(run.group, start, risers, symbols);
        KxceComn_Draw3DList(risers, 2, 0);
        if (call.out != nullptr)
            for (const host::ObjectId id : risers)
                if (std::find(call.out->begin(), call.out->end(), id) == call.out->end())
                    call.out->push_back(id);
    }
    (void)KxceComn_AutoHideEntity(fitting);
    Publish(run, fitting, 1);
    MoveRouteEnd(run, fitting, t2, false);
}

// Lays a plan piece from the base entity's plan point, with its direction and length taken from
// E1's two ends in the section. Heights in the section become S401 and S402, as the plan geometry
// cannot show them.
void BuildNewStraightPiece(JointRun& run, host::ObjectId baseEntity)
{
    const RackSectionJointCall& call = run.call;
    const host::ObjectId e1 = Entry(run, 1);
    const auto qLink = PlanLinkOf(run, baseEntity);
    if (!qLink)
        return;
    const host::ObjectId q = qLink->id;
    const host::Point3d qp = qLink->point;
    // Kept as text, so that a level piece takes over q's level without being formatted again.
    const std::wstring h0 = duct::AttrText(q, L"S401");
    JoinGroupOf(run, q);

    const std::vector<host::Point3d> ends = DirectionPoints(e1);
    if (ends.size() < 2)
        return;
    const double directionRad = RootComn_Get2PointAngle(ends[1], ends[0]) * std::numbers::pi / 180.0;
    const double d = KXComn_AngleAptitude(ApiComn_ConvToAngle(directionRad));
    const double d0 = KxComn_C4O5I(d);
    // The plan only needs to know which way the piece runs, so the section direction is reduced to
    // 0 or 180 and then turned by the view. A direction of 200 in view B gives 180 + 90 = 270, and
    // the piece runs towards -Y.
    double theta = d < 90.0 || d >= 270.0 ? 0.0 : 180.0;
    if (call.letter != L"A")
        theta = KXComn_AngleAptitude(theta + ViewTurnDeg(call.letter));
    // The same half comes off both end heights below, so it lowers their mean but does not change
    // the difference between them.
    const double half =
        run.levelJointDue && duct::AttrText(q, L"S016") == L"KAKU" ? AttrNumber(e1, L"S122") / 2.0
                                                                   : 0.0;
    double length = ends[0].DistanceTo(ends[1]);
    // A sloping piece is foreshortened in plan, so its x component replaces the full length: 1000
    // at 30 degrees becomes about 866. The test uses whole degrees, so a direction of 0.4 still
    // counts as level.
    if (d0 != 0.0 && d0 != 90.0 && d0 != 180.0 && d0 != 270.0 && d0 != 360.0) {
        double x = 0.0, y = 0.0;
        DuctCore_PolarComponents(d, length, x, y);
        length = x;
    }
    if (run.shift != 0.0)
        length -= run.shift;
    const double thetaRad = theta * std::numbers::pi / 180.0;
    const host::Point3d n{qp.x + length * std::cos(thetaRad), qp.y + length * std::sin(thetaRad),
                          qp.z};
    // Starts at qp, so there is a usable point should the lookup not set one.
    host::Point3d nearest = qp;
    {
        host::ObjectId qId = q;
        host::Point3d towards = n;
        (void)KxComn_GetNearConnectPoint(qId, towards, nearest, nullptr);
    }
    host::ObjectId piece;
    // The first pair holds the connection ends, the second the length ends.
    if (MakeRackSegmentCounterpart(e1, {nearest, n, qp, n}, piece) != 0)
        return;
    if (!run.doubleBend)
        (void)SetRackPartParam(piece, L"VsNo:", L"01");

    WriteAttr(piece, L"S401", h0);
    const std::vector<host::Point3d> pieceLength = duct::LengthPointsOf(piece);
    if (pieceLength.size() >= 2)
        WriteAttr(piece, L"S304", RackHeightText(pieceLength[0].DistanceTo(pieceLength[1])));
    // Ends at 3000 and 3200 give a level of 3100 and a slope; 3000.2 and 3000.4 both round to 3000
    // and are written level.
    const double firstHeight = ends[0].y - half, secondHeight = ends[1].y - half;
    if (KxComn_C4O5I(firstHeight) != KxComn_C4O5I(secondHeight)) {
        WriteAttr(piece, L"S401", TrimmedHeight((firstHeight + secondHeight) / 2.0));
        WriteSlope(piece, DuctCore_GetSlopeTangent(d0));
    } else {
        // Heights that round to one whole number are written level.
        WriteSlope(piece, 0.0);
    }
    PointAt(run, e1, piece, true);
    if (!run.group.IsNull()) {
        if (run.doubleBend) {
            std::wstring name;
            (void)RootComn_AddGroupMember(run.group, piece, name);
        } else {
            MergeRouteGroups(run.group, piece);
        }
    }
    const host::ObjectIdList made = ReplaceRackPieceAt(q, piece, run.doubleBend ? 2 : kRackRouteKind,
                                                       false, false, false);
    // A returned piece takes over E1's link, which pointed at the new piece until now. With
    // nothing returned, the neighbouring heights are fitted to the slope instead, by the routine
    // that suits the variant.
    if (!made.empty()) {
        PointAt(run, e1, made[0], true);
        Publish(run, made[0]);
    } else if (run.doubleBend) {
        DuctCore_FitSlopeJointHeights(*call.plan, *call.list);
    } else {
        FitRackRiserToSlope(*call.plan, *call.list, call.out);
    }
    if (!run.doubleBend)
        UpdateRackEndSymbols(piece);
    Publish(run, piece, 1);
    MoveRouteEnd(run, piece, n, true);
}

}  // namespace tarvo::rack::joint
