// The plan side of a join drawn in a linked section.
#include "tarvo/pipe/engine/section/section_join_heights.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/route_joins.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/engine/section/section_rows.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"

#include <algorithm>
#include <vector>

namespace {

// Carries a join made in a linked section over to the plan: route lines are rebuilt at the joined
// counterpart, tied to section parts by plane records, queued for the 3D view and appended to the
// caller's list. Two routines rebuild a piece at a joint or at its neighbours and write the links
// in both directions. The height routine finds the counterparts itself and then either rebuilds a
// piece through the replace routine, correcting a sloped line's height, or rewrites a riser's
// height and length. The list only grows, so one list can serve several calls.
constexpr int kJoinPieceKind = 1;
constexpr int kJoinRiserKind = 7;
constexpr int kJoinChangeKind = 2;

host::ObjectId JoinCounterpartIn(host::ObjectId sectionPart, host::Document& plan)
{
    host::ObjectId linked;
    // A null part and a failed link lookup both come back as a null id, so callers need one test
    // only.
    if (sectionPart.IsNull() || KxceComn_GetPlaneLink(sectionPart, plan, nullptr, &linked) != 0)
        return {};
    return linked;
}

double JoinHeightOf(host::ObjectId part)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(part, kxcomn::kHeightId));
}

int JoinConnectPointCount(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return static_cast<int>(points.size());
}

// The extra values for a plan line's record: the letter, followed for "F" by the base angle text.
// Records written from the section part to the plan line are given none.
host::StringList JoinPlaneExtras(const std::wstring& letter)
{
    host::StringList extras{letter};
    if (letter == L"F") {
        std::wstring base;
        DuctCore_GetBaseAngleText(base);
        extras.push_back(base);
    }
    return extras;
}

}  // namespace

void PipeComn_SectionJoinPredecessor(host::ObjectId jointPlan, host::ObjectId predecessorPlan,
                                     host::ObjectId predecessor, const std::wstring& letter,
                                     host::ObjectIdList& made)
{
    if (jointPlan.IsNull() || PipeComn_GetPartKind(predecessorPlan) != kJoinPieceKind)
        return;
    host::ObjectIdList lines;
    // An error and a success without lines are treated alike: both lead to the merge, which starts
    // from a cleared list so that the merged line is its only entry.
    if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, predecessorPlan, jointPlan, lines, nullptr,
                             kJoinPieceKind, false, false, false) != 0 ||
        lines.empty()) {
        lines.clear();
        host::Point3d start;
        host::Point3d end;
        if (RuleComn_rootPoint(predecessorPlan, start, end, false) != 0)
            return;
        const host::Point3d jointAt = RuleComn_getInsertPos(jointPlan);
        // Keeps the end farther from the joint. With ends at 0 and 100 and the joint at 110, the
        // end at 0 is kept and the line is redrawn toward the joint; at equal distances the start
        // is kept.
        const host::Point3d kept = start.DistanceTo(jointAt) < end.DistanceTo(jointAt) ? end : start;
        host::Point3d meet = jointAt;
        host::Point3d port;
        // The insertion point remains the meeting point when the block yields no connection point.
        if (KxComn_GetNearConnectPoint(jointPlan, meet, port, nullptr) == 0)
            meet = port;
        const host::ObjectId merged = RuleComn_rootMerge(&PipeComn_MergeMaker, predecessorPlan,
                                                         kept, meet, 0, kJoinPieceKind);
        // Without a merged line there is nothing to link, so made and the records stay unchanged.
        if (merged.IsNull())
            return;
        lines.push_back(merged);
    }
    const host::StringList extras = JoinPlaneExtras(letter);
    for (host::ObjectId line : lines) {
        (void)KxceComn_SetPlane(predecessor, line, nullptr, tarvo::kPlaneLinkApp);
        (void)KxceComn_SetPlane(line, predecessor, &extras, tarvo::kPlaneLinkApp);
        KxceComn_Draw3D(line, kJoinChangeKind, 0);
        made.push_back(line);
    }
}

host::ObjectId PipeComn_SectionJoinNeighbours(host::ObjectId planPiece,
                                              host::ObjectId sectionPiece, host::ObjectId from,
                                              const std::wstring& letter,
                                              host::ObjectIdList& made)
{
    if (planPiece.IsNull())
        return {};
    // The part the piece starts at first: it need not share the piece's route group, which is
    // where the touching parts are looked for.
    host::ObjectIdList neighbours;
    // Put in first so that its rebuild comes before those of the touching parts; the search below
    // skips it if it turns up again there.
    if (!from.IsNull())
        neighbours.push_back(from);
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(planPiece, touching, 0, kJoinPieceKind);
    for (host::ObjectId part : touching)
        if (std::find(neighbours.begin(), neighbours.end(), part) == neighbours.end())
            neighbours.push_back(part);
    host::ObjectIdList lines{planPiece};
    // Grows the list by splitting lines in place. If the first neighbour turns P into P1 and P2,
    // the next is tried on P1, then P2; a split of P2 leaves P1, P2a, P2b, so the order along the
    // piece is kept.
    for (host::ObjectId neighbour : neighbours) {
        if (neighbour == planPiece || PipeComn_GetPartKind(neighbour) == kJoinPieceKind)
            continue;
        // The line of the result that the neighbour touches is the one rebuilt at it.
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            host::ObjectIdList rebuilt;
            // A line that can't be rebuilt at this neighbour stays in the list, and the next one
            // is tried.
            if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, *line, neighbour, rebuilt, nullptr,
                                     kJoinPieceKind, false, false, false) != 0 ||
                rebuilt.empty())
                continue;
            // The new lines take the old one's place. The insertion can invalidate the loop's
            // iterator, so the break right after it is needed as well as ending the search for
            // this neighbour.
            line = lines.erase(line);
            lines.insert(line, rebuilt.begin(), rebuilt.end());
            break;
        }
    }
    const host::StringList extras = JoinPlaneExtras(letter);
    for (host::ObjectId line : lines) {
        (void)KxceComn_SetPlane(sectionPiece, line, nullptr, tarvo::kPlaneLinkApp);
        (void)KxceComn_SetPlane(line, sectionPiece, &extras, tarvo::kPlaneLinkApp);
        KxceComn_Draw3D(line, kJoinChangeKind, 0);
        made.push_back(line);
    }
    // The list can't be empty: it starts with planPiece, and a line is removed only when at least
    // one replaces it.
    return lines.back();
}

void PipeComn_SectionReplaceLink(host::ObjectId& group, host::ObjectId planPart,
                                 host::ObjectId replaced, host::ObjectId firstSectionPart,
                                 bool extended, const std::wstring& letter,
                                 host::ObjectIdList& made)
{
    // The part joins the route group before the replacement, and stays joined even if no line
    // results.
    PipeComn_JoinRouteGroups(group, planPart);
    host::ObjectIdList lines;
    // When this yields no lines, made keeps its size, which is how PipeComn_SectionJoinHeights
    // notices that nothing was rebuilt.
    if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, replaced, planPart, lines, nullptr,
                             kJoinPieceKind, extended, false, false) != 0 ||
        lines.empty())
        return;
    const host::StringList extras = JoinPlaneExtras(letter);
    (void)KxceComn_SetPlane(lines.front(), firstSectionPart, &extras, tarvo::kPlaneLinkApp);
    for (host::ObjectId line : lines) {
        KxceComn_Draw3D(line, kJoinChangeKind, 0);
        made.push_back(line);
    }
}

int PipeComn_SectionJoinHeights(host::ObjectId first, host::ObjectId second, host::ObjectId third,
                                host::Document& plan, const std::wstring& letter,
                                host::ObjectIdList& made)
{
    using namespace tarvo::pipe;
    const host::ObjectId firstPlan = JoinCounterpartIn(first, plan);
    const host::ObjectId secondPlan = JoinCounterpartIn(second, plan);
    // Both counterparts are required before anything is changed; the third is optional and matters
    // only for a sloped line.
    if (firstPlan.IsNull() || secondPlan.IsNull())
        return -1;
    const int kind = PipeComn_GetPartKind(secondPlan);
    if (kind == kJoinPieceKind) {
        host::ObjectId group = RuleComn_getGroupID(secondPlan, kJoinPieceKind);
        // The caller's list may already hold lines, so the old size marks where this join's lines
        // begin.
        const std::size_t before = made.size();
        PipeComn_SectionReplaceLink(group, firstPlan, secondPlan, first,
                                    JoinConnectPointCount(firstPlan) > 2, letter, made);
        // No rebuilt line still counts as success; only the height correction is skipped.
        if (made.size() == before)
            return 0;
        const host::ObjectId firstLine = made[before];
        host::StringList rows = SectionRowsOf(firstLine);
        const host::ObjectId thirdPlan = JoinCounterpartIn(third, plan);
        // Only a sloped line, with S402 not zero, takes the mean height: counterparts at 2000 and
        // 3000 give 2500. A level line keeps the height it was rebuilt with.
        if (host::WtoF(SectionRowValue(rows, L"S402")) != 0.0 && !thirdPlan.IsNull()) {
            SetSectionRowValue(rows, kxcomn::kHeightId,
                               PipeComn_FormatNumber2(
                                   (JoinHeightOf(thirdPlan) + JoinHeightOf(firstPlan)) / 2));
            (void)PipeComn_FixElevationList(rows);
            (void)WriteSectionRows(firstLine, rows);
        }
        return 0;
    }
    if (kind != kJoinRiserKind)
        return -1;
    // The length points come from the section part, not from its plan symbol, because in the
    // section y is the height.
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(second, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    // Two points are needed for a height and a length; with fewer the riser keeps its values and
    // the call still returns 0.
    if (lengths.size() < 2)
        return 0;
    host::StringList rows = SectionRowsOf(secondPlan);
    SetSectionRowValue(rows, kxcomn::kHeightId, PipeComn_FormatNumber2(lengths[0].y));
    // The length is the difference of the two heights: y values of 1200 and 3000 store S401 as
    // 1200 and S304 as 1800.
    SetSectionRowValue(rows, kxcomn::kLengthId, PipeComn_FormatNumber2(lengths[1].y - lengths[0].y));
    (void)WriteSectionRows(secondPlan, rows);
    return 0;
}
