// The slope values a cut sloped plan pipe takes from the section pieces beside the placed part.
#include "tarvo/equipment/engine/plan_slope_values.h"

#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/equipment/engine/section_placement_rules.h"
#include "tarvo/common/routines/pipe_root.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <limits>
#include <utility>
#include <vector>

namespace tarvo::equipment {
namespace {

// The count is not guaranteed, so code that indexes the result has to know first that it holds two
// points.
std::vector<host::Point3d> PlanSlopeLengthPoints(host::ObjectId part)
{
    return tarvo::MarksOn(part, KXLENGTH_LAYER);
}

// The section part's two points the plan pipe's heights are taken at.
std::vector<host::Point3d> PlanSlopeSectionPartPoints(host::ObjectId sectionPart)
{
    std::vector<host::Point3d> points = PlanSlopeLengthPoints(sectionPart);
    // A single length point is dropped as well, since both heights need a pair from the same
    // layer.
    if (points.size() < 2)
        points = tarvo::MarksOn(sectionPart, KXCONECT_LAYER);
    return points;
}

// Indexes the first two points unchecked, so the caller must have tested the size; further points
// are ignored.
host::Point3d PlanSlopeMiddle(const std::vector<host::Point3d>& points)
{
    return {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2,
            (points[0].z + points[1].z) / 2};
}

// Replaces the item's value in the list or appends the item in its own form.
void PlanSlopeSetOrAppend(host::StringList& list, const std::wstring& id, const std::wstring& value,
                 const std::wstring& appended)
{
    // A nonzero result means the item was not set in the list, so the complete record is added
    // instead.
    if (CAttributeData().SetAtAtt(&list, id, value) != 0)
        list.push_back(appended);
}

void WritePlanSlopedPiece(host::ObjectId planPiece, const section::SlopedPieceValues& values)
{
    host::StringList attributes;
    // The four values are merged into the piece's present list; when that can't be read, the piece
    // is left alone rather than given a list with just these items.
    if (ApiComn_extractAttributesArrayID(planPiece, L"KX_ATTR", &attributes, false) != 0)
        return;
    const std::wstring slope = KxceComn_FormatReal(values.slope, 5);
    // Up to 15 significant digits without trailing zeros, so 12.5 gives "12.5"; the other three
    // values go through KxceComn_FormatReal with 5 or 2.
    const std::wstring rise = host::Format(L"%.*g", 15, values.heightDifference);
    const std::wstring length = KxceComn_FormatReal(values.length, 2);
    const std::wstring level = KxceComn_FormatReal(values.level, 2);
    // An item already present receives just the value; the full record with its trailing fields is
    // used when the item is missing. $SHT differs from the others in two of those fields.
    PlanSlopeSetOrAppend(attributes, L"S402", slope, L"S402|" + slope + L"|6|1|99|1|");
    PlanSlopeSetOrAppend(attributes, L"$SHT", rise, L"$SHT|" + rise + L"|6|0|99|0|");
    PlanSlopeSetOrAppend(attributes, L"S304", length, L"S304|" + length + L"|6|1|99|1|");
    PlanSlopeSetOrAppend(attributes, L"S401", level, L"S401|" + level + L"|6|1|99|1|");
    (void)ApiComn_appendAttributesArray(planPiece, L"KX_ATTR", &attributes, false);
}

}  // namespace

PlanSlopeHeights ReadPlanSlopeHeights(host::ObjectId planPipe, host::ObjectId sectionPart)
{
    PlanSlopeHeights heights;
    // The order matters: atFirst belongs to point 0 and atSecond to point 1, and
    // WritePlanSlopeValues picks between them by that order.
    const std::vector<host::Point3d> points = PlanSlopeSectionPartPoints(sectionPart);
    if (points.size() < 2)
        return heights;
    const CPipeRoot root;
    (void)root.GetSlopeHeightAtPoint(planPipe, points[0], heights.atFirst, nullptr);
    (void)root.GetSlopeHeightAtPoint(planPipe, points[1], heights.atSecond, nullptr);
    heights.read = true;
    return heights;
}

host::ObjectIdList WritePlanSlopeValues(const host::ObjectIdList& planPieces,
                                        const host::ObjectIdList& sectionPieces,
                                        host::ObjectId planPart, host::ObjectId sectionPart,
                                        const PlanSlopeHeights& heights)
{
    if (planPieces.size() != 2 || sectionPieces.size() != 2 || !heights.read)
        return planPieces;
    // Taken by the same helper as in ReadPlanSlopeHeights, so index 0 still goes with atFirst as
    // long as the section part's points are unchanged between the two calls.
    const std::vector<host::Point3d> partPoints = PlanSlopeSectionPartPoints(sectionPart);
    const std::vector<host::Point3d> first = PlanSlopeLengthPoints(planPieces[0]);
    const std::vector<host::Point3d> second = PlanSlopeLengthPoints(planPieces[1]);
    const std::vector<host::Point3d> sectionFirst = PlanSlopeLengthPoints(sectionPieces[0]);
    const std::vector<host::Point3d> sectionSecond = PlanSlopeLengthPoints(sectionPieces[1]);
    // All five point lists are checked before anything is written, which also covers the unchecked
    // indexing below, in PlanSlopeMiddle and in the loop.
    if (partPoints.size() < 2 || first.size() < 2 || second.size() < 2 ||
        sectionFirst.size() < 2 || sectionSecond.size() < 2)
        return planPieces;
    // The height of the plan pipe at the end of the part nearer the first plan piece.
    const int slopeHeight = first[0].DistanceTo(partPoints[0]) < second[0].DistanceTo(partPoints[0])
                                ? heights.atFirst
                                : heights.atSecond;
    std::wstring levelText;
    DuctCore_GetAttrValue(planPart, L"S401", levelText);
    // The cast cuts the fraction off, so "2750.8" becomes 2750, a whole number like the slope
    // height it is passed with.
    const int level = static_cast<int>(host::WtoF(levelText));
    const bool swapped = section::PlanPiecesSwapped(level, slopeHeight, PlanSlopeMiddle(sectionFirst).y,
                                                    PlanSlopeMiddle(sectionSecond).y);
    // Only the plan side is exchanged; the section order stays fixed. With plan pieces A, B and a
    // swap, the list becomes B, A, and B takes its values from section piece 0.
    host::ObjectIdList paired = planPieces;
    if (swapped)
        std::swap(paired[0], paired[1]);
    const int k = swapped ? -1 : 1;
    for (std::size_t i = 0; i < 2; ++i) {
        // Read again through paired, because first and second keep the order from before the swap.
        const std::vector<host::Point3d> plan = PlanSlopeLengthPoints(paired[i]);
        const std::vector<host::Point3d>& section = i == 0 ? sectionFirst : sectionSecond;
        WritePlanSlopedPiece(paired[i], section::PlanPieceFromSection(
                                        section[0], section[1], plan[0].DistanceTo(plan[1]), k));
    }
    // Entry i now belongs to sectionPieces[i], so a caller that matches by index must use this
    // list, not the one it passed in.
    return paired;
}

}  // namespace tarvo::equipment
