// Plan parts for a run drawn in a linked section through a riser symbol.
#include "tarvo/pipe/engine/section/section_plan_parts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/plane_blocks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/section/section_geometry.h"
#include "tarvo/pipe/engine/section/section_join_heights.h"
#include "tarvo/pipe/engine/section/section_link.h"
#include "tarvo/pipe/engine/section/plan_from_section.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/engine/section/section_rows.h"

#include "host/base/numbers.h"
#include "host/base/format.h"
#include "host/editor/document.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Builds the plan side of a run drawn in a section: fittings as plan blocks, the pieces between
// them, and the existing plan routes rebuilt to meet the new blocks. PipeComn_SectionMakePlanParts
// picks the path from the kinds of the section parts and of the plan counterpart of the first one:
// equipment, a riser symbol or a route piece. New parts are collected in the caller's made list,
// and many also join the route group of the counterpart. 3D updates are suspended around the work
// and must be resumed on every way out.
constexpr int kPlanPartsPieceKind = 1;
constexpr int kPlanPartsRiserKind = 7;
constexpr double kPlanPartsProbe = 100.0;

std::vector<host::Point3d> PlanPartsMarks(host::ObjectId part, const std::wstring& layer)
{
    // The result code is ignored, so callers judge success by the number of points and must check
    // the size before indexing.
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

// Where the line through a and b meets the line through c and d (both extended); none when they
// run parallel.
std::optional<host::Point3d> PlanPartsMeet(const host::Point3d& a, const host::Point3d& b,
                                           const host::Point3d& c, const host::Point3d& d)
{
    // The cross product of the two directions; it is zero for parallel lines and also when either
    // pair of points coincides.
    const double r = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::abs(r) < 1e-9)
        return std::nullopt;
    // The position along a to b, not limited to 0 to 1. For a (0,0), b (10,0), c (4,-5), d (4,5),
    // r is 100 and t is 0.4, which gives (4,0).
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / r;
    return host::Point3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0);
}

void PlanPartsJoin(host::ObjectId group, host::ObjectId part, host::ObjectIdList& made)
{
    std::wstring name;
    // Without a group the part is still recorded in made, so the caller learns of it either way.
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
    made.push_back(part);
}

// The connection point of the part nearest from, along the direction from `from` to `toward`;
// from itself when there is none.
host::Point3d PlanPartsPort(host::ObjectId part, const host::Point3d& from,
                            const host::Point3d& toward)
{
    // Preset to the start point, because the search result is ignored and a miss must still return
    // a point to draw from.
    host::Point3d port = from;
    (void)NearestDirectionalPoint({from, toward}, PlanPartsMarks(part, KXCONECT_LAYER), port);
    return port;
}

// The first section part is equipment and the second a route piece: the plan piece of the second
// runs from the plan block of the third (or the last part's counterpart) to the equipment's plan
// port numbered as the section port nearest the piece's second end.
void PlanPartsFromEquipment(const host::ObjectIdList& sectionParts, host::Document& plan,
                            const std::wstring& letter, host::ObjectIdList& made)
{
    host::ObjectId equipment = sectionParts[0];
    const host::ObjectId piece = sectionParts[1];
    host::ObjectId equipmentPlan;
    host::ObjectId pieceCounterpart;
    host::Point3d counterpartPoint;
    // Both links must be there before anything is changed, since the equipment's plan ports and
    // the piece's plan counterpart drive all that follows.
    if (KxceComn_GetPlaneLink(equipment, plan, nullptr, &equipmentPlan) != 0 ||
        equipmentPlan.IsNull() ||
        KxceComn_GetPlaneLink(piece, plan, &counterpartPoint, &pieceCounterpart) != 0 ||
        pieceCounterpart.IsNull())
        return;
    const std::vector<host::Point3d> pieceEnds = PlanPartsMarks(piece, KXLENGTH_LAYER);
    // The second length point is the end looked at; a piece with fewer than two falls back to its
    // insertion point.
    host::Point3d pieceEnd = pieceEnds.size() >= 2 ? pieceEnds[1] : RuleComn_getInsertPos(piece);
    host::Point3d sectionPort;
    int number = 0;
    const std::vector<host::Point3d> equipmentPorts = PlanPartsMarks(equipmentPlan, KXCONECT_LAYER);
    // The port number counts from 1 and is found on the section part but used on the plan part, so
    // it is checked against the plan port count. This relies on both views listing their ports in
    // the same order; number 3 takes index 2.
    if (KxComn_GetNearConnectPoint(equipment, pieceEnd, sectionPort, &number) != 0 || number < 1 ||
        static_cast<std::size_t>(number) > equipmentPorts.size())
        return;
    host::Point3d e = equipmentPorts[static_cast<std::size_t>(number) - 1];
    const host::ObjectId group = RuleComn_getGroupID(pieceCounterpart, kPlanPartsPieceKind);
    // The equipment joins the group but not made, because it was already in the plan.
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, equipmentPlan, name);
    }
    const int kind = PipeComn_GetPartKind(pieceCounterpart);
    std::optional<host::Point3d> b;
    // A piece or riser symbol gets a new block from the third section part to start from. For
    // other kinds the start is a port of the last part's existing counterpart.
    if (kind == kPlanPartsPieceKind || kind == kPlanPartsRiserKind) {
        KxceComn_Draw3D(pieceCounterpart, 2, 0);
        host::Point3d at = counterpartPoint;
        // A plan route piece places the block at its second length point; a riser symbol keeps the
        // point its link gave.
        if (kind == kPlanPartsPieceKind) {
            const std::vector<host::Point3d> lengths = PlanPartsMarks(pieceCounterpart, KXLENGTH_LAYER);
            if (lengths.size() >= 2)
                at = lengths[1];
        }
        host::ObjectId block;
        if (sectionParts.size() > 2 &&
            KxceComn_MakePlaneBlock(sectionParts[2], letter, at, &block) == 0) {
            PlanPartsJoin(group, block, made);
            host::Point3d port;
            if (KxComn_GetNearConnectPoint(block, e, port, nullptr) == 0)
                b = port;
            // Only a route piece has a line to rebuild at the new block. The flag tells whether
            // the block has more than two connection points, and the group is passed as a local
            // copy so the one used below stays as read.
            if (kind == kPlanPartsPieceKind) {
                host::ObjectId routeGroup = group;
                PipeComn_SectionReplaceLink(routeGroup, block, pieceCounterpart, piece,
                                            PlanPartsMarks(block, KXCONECT_LAYER).size() > 2,
                                            letter, made);
            }
        }
    } else {
        host::ObjectId lastPlan;
        host::Point3d port;
        if (KxceComn_GetPlaneLink(sectionParts.back(), plan, nullptr, &lastPlan) == 0 &&
            !lastPlan.IsNull() && KxComn_GetNearConnectPoint(lastPlan, e, port, nullptr) == 0)
            b = port;
    }
    // With fewer than three section parts, for example, no block is made and there is no start for
    // the plan piece.
    if (!b)
        return;
    host::ObjectId planPiece;
    if (KxceComn_MakePlanePiece(piece, {*b, e, counterpartPoint, e}, letter, &planPiece) != 0)
        return;
    PlanPartsJoin(group, planPiece, made);
    KxceComn_Draw3D(planPiece, 2, 0);
    KxceComn_Refresh3DView();
}

bool PlanPartsIsMark(const std::wstring& text)
{
    // A mark holds only the direction of the rise, so it must be told apart before the text is
    // read as a number.
    return text == L"+" || text == L"-";
}

int PlanPartsPieceCount(const host::ObjectIdList& parts)
{
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](host::ObjectId id) {
        return PipeComn_GetPartKind(id) == kPlanPartsPieceKind;
    }));
}

// Whether the first section part's connection point farthest from the drag point lies above it.
bool PlanPartsFarEndAbove(host::ObjectId first, const host::Point3d& drag)
{
    const std::vector<host::Point3d> ports = PlanPartsMarks(first, KXCONECT_LAYER);
    // Without ports there is no far end to compare, and the answer is false, which leads to a
    // falling mark for a riser with no S401 and at most two pieces.
    if (ports.empty())
        return false;
    const auto far = std::max_element(ports.begin(), ports.end(),
                                      [&](const host::Point3d& a, const host::Point3d& b) {
                                          return a.DistanceTo(drag) < b.DistanceTo(drag);
                                      });
    return far->y > drag.y;
}

// The plan riser symbol the run starts at takes its heights from the drag point; it is linked
// to the section route piece whose end meets it and joins the group. With more than two pieces
// drawn a plan slope piece carries the rest of the rise.
void PlanPartsRiserHeights(const host::ObjectIdList& sectionParts, host::ObjectId planRiser,
                           host::ObjectId group, const host::Point3d& drag,
                           const std::wstring& letter, host::ObjectIdList& made)
{
    const int pieces = PlanPartsPieceCount(sectionParts);
    host::StringList rows = tarvo::pipe::SectionRowsOf(planRiser);
    // The new values are worked out from the stored rows first; both are then set in the same row
    // list, so the symbol gets them in one write.
    const SectionPlanRiserHeights heights = PipeComn_SectionPlanRiserHeights(
        tarvo::pipe::SectionRowValue(rows, kxcomn::kHeightId),
        tarvo::pipe::SectionRowValue(rows, kxcomn::kLengthId), drag.y, pieces,
        PlanPartsFarEndAbove(sectionParts.front(), drag));
    tarvo::pipe::SetSectionRowValue(rows, kxcomn::kHeightId, heights.s401);
    tarvo::pipe::SetSectionRowValue(rows, kxcomn::kLengthId, heights.s304);
    (void)PipeComn_FixElevationList(rows);
    // The route end that meets the riser: the first section piece or the next one.
    std::vector<host::ObjectId> sectionPieces;
    for (host::ObjectId id : sectionParts)
        if (PipeComn_GetPartKind(id) == kPlanPartsPieceKind)
            sectionPieces.push_back(id);
    // Taking the front needs at least one route piece; the caller comes here only with two or
    // more. The first piece is the default, and the second takes its place only when the test
    // reports that the ends meet.
    host::ObjectId meeting = sectionPieces.front();
    if (sectionPieces.size() >= 2 &&
        KxceComn_RouteEndsMeet(sectionPieces[0], sectionPieces[1], host::WtoF(heights.s401),
                               heights.direction) == 1)
        meeting = sectionPieces[1];
    (void)tarvo::pipe::WriteSectionRows(planRiser, rows);
    (void)KxceComn_SetPlane(meeting, planRiser, nullptr, tarvo::kPlaneLinkApp);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, planRiser, name);
    }
    // One or two pieces are covered by the riser symbol itself, so no slope piece is made.
    if (pieces <= 2)
        return;
    const double s401 = host::WtoF(heights.s401);
    // A mark adds no length, so the end equals S401. With S401 1000 and S304 800 the end is 1800.
    const double end = PlanPartsIsMark(heights.s304) ? s401 : s401 + host::WtoF(heights.s304);
    host::ObjectId slope;
    // A falling rise puts the end below S401, so the two heights are ordered and the lower one is
    // passed first.
    if (KxceComn_MakePipePlane(letter, RuleComn_getInsertPos(planRiser), meeting,
                               std::min(s401, end), std::max(s401, end), &slope) != 0)
        return;
    KxceComn_Draw3D(slope, 2, 0);
    made.push_back(slope);
}

// The first part's counterpart is a plan riser symbol: its heights, the fitting before the
// section riser at the symbol, the plan piece between the two fittings and the last part's plan
// route rebuilt at the fitting after the riser.
void PlanPartsFromRiserSymbol(const host::ObjectIdList& sectionParts,
                              host::ObjectIdList::const_iterator riser, host::ObjectId planRiser,
                              host::ObjectId endPlan, host::ObjectId after,
                              const host::Point3d& endPoint, host::ObjectId group,
                              const host::Point3d* drag, const std::wstring& letter,
                              host::ObjectIdList& made)
{
    // The heights are set before the check for the fitting after the riser, so the symbol is
    // updated even when that fitting could not be made.
    if (drag != nullptr && PlanPartsPieceCount(sectionParts) >= 2)
        PlanPartsRiserHeights(sectionParts, planRiser, group, *drag, letter, made);
    if (after.IsNull())
        return;
    const host::Point3d at = RuleComn_getInsertPos(planRiser);
    host::ObjectId before;
    // Stepping back one part is valid because the caller looks up a starting counterpart only when
    // the riser is not the first part.
    if (KxceComn_MakePlaneBlock(*(riser - 1), letter, at, &before) != 0)
        return;
    PlanPartsJoin(group, before, made);
    // The fitting at the symbol is aimed at the midpoint between the two fittings, while the other
    // one is aimed at the symbol, so each gives the port that faces the new piece.
    const host::Point3d middle((endPoint.x + at.x) / 2, (endPoint.y + at.y) / 2, 0);
    const host::Point3d from = PlanPartsPort(before, at, middle);
    const host::Point3d to = PlanPartsPort(after, endPoint, at);
    host::ObjectId piece;
    if (PipeComn_MakeRouteFromPoints(*riser, from, to, letter, &piece) == 0) {
        KxceComn_Draw3D(piece, 2, 0);
        made.push_back(piece);
    }
    // Only a route piece can be rebuilt at the new fitting; any other counterpart at the end is
    // left as it is.
    if (PipeComn_GetPartKind(endPlan) != kPlanPartsPieceKind)
        return;
    host::ObjectIdList lines;
    // The end's plan route is replaced around the fitting after the riser, with the flag set when
    // that fitting has more than two connection points. The resulting lines are drawn in 3D and
    // reported in made.
    if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, endPlan, after, lines, nullptr,
                             kPlanPartsPieceKind, PlanPartsMarks(after, KXCONECT_LAYER).size() > 2,
                             false, false) != 0)
        return;
    for (host::ObjectId line : lines) {
        KxceComn_Draw3D(line, 2, 0);
        made.push_back(line);
    }
}

}  // namespace

// Three cases, chosen by whether S401 is present and whether S304 is a mark or a length. The
// result also carries the direction that the search for the meeting piece uses.
SectionPlanRiserHeights PipeComn_SectionPlanRiserHeights(const std::wstring& s401,
                                                         const std::wstring& s304, double dragY,
                                                         int pieces, bool farEndAbove)
{
    // Rounds to the nearest whole number with halves away from zero, so 2400.5 gives 2401 and
    // -2400.5 gives -2401.
    const int c = static_cast<int>(std::lround(dragY));
    SectionPlanRiserHeights out;
    out.s401WasEmpty = s401.empty();
    // With no height yet, the drag height becomes S401 and the rise is only a mark. A drag at
    // 2400.6 with two pieces and the far end above gives S401 2401 and S304 "+"; with three pieces
    // the mark is "-" whatever the far end.
    if (s401.empty()) {
        out.s401 = host::Format(L"%d", c);
        out.s304 = pieces > 2 ? L"-" : (farEndAbove ? L"+" : L"-");
        out.direction = out.s304 == L"+" ? 1 : -1;
    } else if (!PlanPartsIsMark(s304) || pieces < 3) {
        // The known S401 text is kept and the rise reaches to the drag height. S401 1000 with a
        // drag at 1800.4 gives S304 800, and a drag at 700 gives -300 and direction -1. A rise of
        // 0 counts as rising.
        out.s401 = s401;
        const int rise = c - static_cast<int>(std::lround(host::WtoF(s401)));
        out.s304 = host::Format(L"%d", rise);
        out.direction = rise >= 0 ? 1 : -1;
    } else {
        // The rise is still an open mark and three or more pieces are drawn, so the symbol moves
        // to the drag height and keeps its mark.
        out.s401 = host::Format(L"%d", c);
        out.s304 = s304;
        out.direction = s304 == L"+" ? 1 : -1;
    }
    return out;
}

void PipeComn_SectionMakePlanParts(const host::ObjectIdList& sectionParts, host::Document& plan,
                                   const std::wstring& letter, host::ObjectIdList& made,
                                   const host::Point3d* dragPoint)
{
    // Equipment followed by a route piece is tested first and needs no riser among the parts, so
    // it must come before the checks that ask for one.
    if (sectionParts.size() >= 2 && PipeComn_GetPartKind(sectionParts[0]) == 0 &&
        PipeComn_GetPartKind(sectionParts[1]) == kPlanPartsPieceKind) {
        KxceComn_Suspend3D(1, false);
        PlanPartsFromEquipment(sectionParts, plan, letter, made);
        KxceComn_Suspend3D(0, false);
        return;
    }
    if (sectionParts.size() < 2 ||
        PipeComn_GetPartKind(sectionParts.back()) != kPlanPartsPieceKind)
        return;
    // Only the first riser is handled; later ones in the list do not lead to further plan parts
    // here.
    const auto riser = std::find_if(sectionParts.begin(), sectionParts.end(), [](host::ObjectId id) {
        return PipeComn_GetPartKind(id) == kPlanPartsRiserKind;
    });
    if (riser == sectionParts.end())
        return;
    // From here on every path must reach the resuming call at the end, so an early return added
    // below would leave 3D updates suspended.
    KxceComn_Suspend3D(1, false);
    host::Point3d endPoint;
    host::ObjectId endPlan;
    // The fittings are placed from the last part's plan counterpart, so without that link no plan
    // part is made.
    if (KxceComn_GetPlaneLink(sectionParts.back(), plan, &endPoint, &endPlan) == 0 &&
        !endPlan.IsNull()) {
        const host::ObjectId group = RuleComn_getGroupID(endPlan, kPlanPartsPieceKind);
        host::ObjectId after;
        // A part follows the riser because the last part is a route piece. If its block fails,
        // after stays null, and the branches below draw no piece to it.
        if (riser + 1 != sectionParts.end() &&
            KxceComn_MakePlaneBlock(*(riser + 1), letter, endPoint, &after) == 0) {
            PlanPartsJoin(group, after, made);
            // The new block covers or goes under the plan parts it crosses.
            (void)KxceComn_AutoHideEntity(after);
        }
        host::ObjectId startPlan;
        // When the riser comes first there is no fitting before it. The starting counterpart then
        // stays null, its kind becomes -1, and only the fitting after the riser is made.
        if (riser != sectionParts.begin())
            (void)KxceComn_GetPlaneLink(sectionParts.front(), plan, nullptr, &startPlan);
        const int startKind = startPlan.IsNull() ? -1 : PipeComn_GetPartKind(startPlan);
        if (startKind == kPlanPartsRiserKind) {
            PlanPartsFromRiserSymbol(sectionParts, riser, startPlan, endPlan, after, endPoint,
                                     group, dragPoint, letter, made);
        } else if (startKind == kPlanPartsPieceKind && !after.IsNull()) {
            // The plan route of the first part meets the drawn direction at the fitting before
            // the riser; the riser's plan piece runs between the two fittings.
            const std::vector<host::Point3d> drawn =
                PlanPartsMarks(sectionParts.back(), KXLENGTH_LAYER);
            const std::vector<host::Point3d> route = PlanPartsMarks(startPlan, KXLENGTH_LAYER);
            // Two points are needed on each line: the drawn piece gives the direction and the plan
            // route the line to meet.
            if (drawn.size() >= 2 && route.size() >= 2) {
                // Only left or right counts in the section. A piece from x 0 to x 500 gives 0
                // degrees and the reverse gives 180, which the letter then turns into a plan
                // angle.
                const double sectionDeg = drawn[1].x >= drawn[0].x ? 0.0 : 180.0;
                const double planDeg = PipeComn_SectionToPlanAngle(letter, sectionDeg) * M_PI / 180;
                // A second point that fixes the drawn direction. With a plan angle of 90 and the
                // end at (200,300) it is (200,400); the distance does not affect the meeting
                // point, as the lines are extended.
                const host::Point3d probe(endPoint.x + std::cos(planDeg) * kPlanPartsProbe,
                                          endPoint.y + std::sin(planDeg) * kPlanPartsProbe, 0);
                host::ObjectId before;
                const auto meet = PlanPartsMeet(route[0], route[1], endPoint, probe);
                // Parallel lines have no meeting point, so the fitting, the piece and the rebuilt
                // route are all left out.
                if (meet && KxceComn_MakePlaneBlock(*(riser - 1), letter, *meet, &before) == 0) {
                    PlanPartsJoin(group, before, made);
                    const host::Point3d middle((probe.x + meet->x) / 2, (probe.y + meet->y) / 2, 0);
                    const host::Point3d from = PlanPartsPort(before, *meet, middle);
                    const host::Point3d to = PlanPartsPort(after, endPoint, *meet);
                    host::ObjectId piece;
                    if (PipeComn_MakeRouteFromPoints(*riser, from, to, letter, &piece) == 0)
                        PlanPartsJoin(group, piece, made);
                    host::ObjectId routeGroup = group;
                    // The starting route is rebuilt even if the piece between the fittings could
                    // not be made, since its new end depends only on the fitting before the riser.
                    PipeComn_SectionReplaceLink(routeGroup, before, startPlan, sectionParts.front(),
                                                PlanPartsMarks(before, KXCONECT_LAYER).size() > 2,
                                                letter, made);
                }
            }
        }
    }
    // Matches the suspending call above and is reached also when no plan link was found.
    KxceComn_Suspend3D(0, false);
}
