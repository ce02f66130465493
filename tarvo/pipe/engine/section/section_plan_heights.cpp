// Plan heights of a section commit at equipment.
#include "tarvo/pipe/engine/section/section_plan_heights.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/section/section_rows.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"

#include <vector>

namespace {

// Walks a route backwards from its last piece and writes heights onto the plan counterparts of the
// committed parts. The part before the last supplies two heights, near and far, which differ only
// when it is a reducer. Each counterpart found on the way takes the current reference as its S401,
// and the reference switches to the far height once the size change has been passed. Riser symbols
// go through ReworkRiserToHeight instead, and the walk ends there.
constexpr int kHeightsPieceKind = 1;
constexpr int kHeightsTeeKind = 3;
constexpr int kHeightsRiserKind = 7;
constexpr int kHeightsReducerKind = 8;

host::ObjectId HeightsCounterpart(host::ObjectId sectionPart, host::Document& plan)
{
    host::ObjectId linked;
    // A failed lookup gives the null id, so callers have a single IsNull test for both no link and
    // an error.
    if (KxceComn_GetPlaneLink(sectionPart, plan, nullptr, &linked) != 0)
        return {};
    return linked;
}

// The near and far reference heights the part before the last gives the walk.
struct ReferenceHeights {
    double nearHeight = 0.0;
    double farHeight = 0.0;
};

ReferenceHeights ReferenceOf(host::ObjectId before, host::ObjectId last)
{
    const double at = RuleComn_getInsertPos(before).y;
    // Both heights start at the insertion height, so a port that cannot be found below leaves a
    // usable value.
    ReferenceHeights heights{at, at};
    if (PipeComn_GetPartKind(before) != kHeightsReducerKind)
        return heights;
    // The reducer's ports: the one the last piece leaves from, and the other.
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(last, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    host::Point3d toward = RuleComn_getInsertPos(last);
    const host::Point3d reducerAt = RuleComn_getInsertPos(before);
    // Picks the last piece's length point closest to the reducer, starting from its insertion
    // point, so the near and far ports are told apart by the side the piece lies on.
    for (const host::Point3d& point : lengths)
        if (point.DistanceTo(reducerAt) < toward.DistanceTo(reducerAt))
            toward = point;
    host::Point3d nearPort;
    host::Point3d farPort;
    if (KxComn_GetNearConnectPoint(before, toward, nearPort, nullptr) == 0)
        heights.nearHeight = nearPort.y;
    if (KxComn_GetFarConnectPoint(before, toward, farPort) == 0)
        heights.farHeight = farPort.y;
    return heights;
}

void SetPlanHeight(host::ObjectId planPart, double height)
{
    host::StringList rows = tarvo::pipe::SectionRowsOf(planPart);
    // Only the value of S401 changes. The elevation list is brought in line before the rows are
    // written, so the stored record stays consistent.
    tarvo::pipe::SetSectionRowValue(rows, kxcomn::kHeightId, PipeComn_FormatNumber2(height));
    (void)PipeComn_FixElevationList(rows);
    (void)tarvo::pipe::WriteSectionRows(planPart, rows);
}

}  // namespace

namespace tarvo::pipe {

bool ReworkRiserToHeight(host::ObjectId riser, double height, std::wstring* topText)
{
    host::StringList rows = SectionRowsOf(riser);
    const std::wstring s401 = SectionRowValue(rows, kxcomn::kHeightId);
    const std::wstring s304 = SectionRowValue(rows, kxcomn::kLengthId);
    // A sign mark has no length to rework, so the riser is left as it is, and topText is not
    // filled either.
    if (s401.empty() || s304 == L"+" || s304 == L"-")
        return false;
    const double start = host::WtoF(s401);
    const double oldRise = host::WtoF(s304);
    if (topText != nullptr)
        *topText = PipeComn_FormatNumber2(oldRise + start);
    // With S401 1000, S304 500 and height 1800, the rise becomes 800, S401 stays 1000 and topText
    // gets the old top, 1500.
    double rise = height - start;
    if (rise * oldRise < 0) {
        SetSectionRowValue(rows, kxcomn::kHeightId, PipeComn_FormatNumber2(height));
        rise += oldRise;
    }
    SetSectionRowValue(rows, kxcomn::kLengthId, PipeComn_FormatNumber2(rise));
    (void)PipeComn_FixElevationList(rows);
    return WriteSectionRows(riser, rows);
}

}  // namespace tarvo::pipe

void PipeComn_SectionPlanHeights(const tarvo::pipe::SectionPlanHeightsInput& input,
                                 host::Document& plan)
{
    using namespace tarvo::pipe;
    if (input.centre || input.routeParts == nullptr)
        return;
    const host::ObjectIdList& parts = *input.routeParts;
    // Zero or a count beyond the list means the whole list. With 5 parts and 3 committed, first is
    // 2 and the walk visits indexes 4, 3 and 2.
    const std::size_t committed =
        input.committed == 0 || input.committed > parts.size() ? parts.size() : input.committed;
    if (parts.size() < 2 || committed < 2 ||
        PipeComn_GetPartKind(parts.back()) != kHeightsPieceKind)
        return;
    const host::ObjectId before = parts[parts.size() - 2];
    CAttributeData attributes;
    const std::wstring diameterText = attributes.GetValueAttID(before, L"$P40");
    if (diameterText.empty() && PipeComn_GetPartKind(before) == kHeightsTeeKind)
        return;
    const double half = host::WtoF(diameterText) / 2;
    const bool largerBefore = half > input.outerDiameter / 2;
    const ReferenceHeights heights = ReferenceOf(before, parts.back());
    double reference = heights.nearHeight;
    const std::size_t first = parts.size() - committed;
    // The index is unsigned, so it is compared before it is lowered; the loop then ends properly
    // even when first is 0.
    for (std::size_t i = parts.size(); i-- > first;) {
        const host::ObjectId part = parts[i];
        const int kind = PipeComn_GetPartKind(part);
        const host::ObjectId counterpart = HeightsCounterpart(part, plan);
        const bool planRiser =
            !counterpart.IsNull() && PipeComn_GetPartKind(counterpart) == kHeightsRiserKind;
        const bool vertical = kind == kHeightsRiserKind || planRiser;
        // The commit's first part keeps its plan height unless it is vertical, either itself or by
        // its plan symbol.
        if (i == first && !vertical)
            break;
        if (planRiser) {
            (void)ReworkRiserToHeight(counterpart, reference, nullptr);
            break;
        }
        if (vertical || (kind == kHeightsPieceKind && KxceComn_RouteEndsDiffer(part, false)))
            break;
        // A part without a counterpart is skipped, but the walk goes on and the reference below
        // can still switch.
        if (!counterpart.IsNull())
            SetPlanHeight(counterpart, kind == kHeightsReducerKind
                                           ? RuleComn_getInsertPos(part).y
                                           : reference);
        // With $P40 of 100 before the last piece and an outer diameter of 60, 50 exceeds 30, so
        // the last piece takes the near height and the parts before it the far one.
        if ((kind == kHeightsPieceKind && largerBefore) ||
            (kind == kHeightsReducerKind && !largerBefore))
            reference = heights.farHeight;
    }
}
