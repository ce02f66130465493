// The numbers of the slope commands, read from the parts' attributes and length points.
#include "tarvo/routeedit/rework/route_slope_values.h"

#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace tarvo::routeedit {
namespace {

// Works out lengths, heights and slopes from the text attributes and connection geometry of the
// parts in a run, and keeps nothing between calls. RunStart and RunEndHeight both rest on
// OuterEnd, which takes the two ends from LengthEnds and lets RunTouchesAt decide which one is
// free, so a change there moves both results. A missing answer travels up as an empty optional,
// and the callers then fall back to the plain S401 height.
constexpr wchar_t kWrongInput[] = L"入力値が違います。";

// Only ASCII digits pass, so a space, a plus sign, an exponent letter or a full-width digit
// refuses the whole text.
bool IsSlopeTextCharacter(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || c == L'/';
}

double NumberItem(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(tarvo::pipe::PartAttribute(part, id));
}

bool IsRoutePiece(host::ObjectId part)
{
    return PipeComn_PgetPartsType(part) == kSlopeRoutePiece;
}

// The height of a route piece at one end of its length: its middle height S401 moved by its
// slope S402 over the distance from the middle, up towards the second end and down towards the
// first.
struct PieceEnds {
    host::Point3d first, second;
};
std::optional<PieceEnds> LengthEnds(host::ObjectId piece)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return std::nullopt;
    // The root points seed both ends and are also the places from which the nearest connect points
    // on the length layer are looked up.
    PieceEnds ends{start, end};
    (void)KxceComn_GetNearestConnectPoint(piece, start, ends.first, KXLENGTH_LAYER.c_str());
    (void)KxceComn_GetNearestConnectPoint(piece, end, ends.second, KXLENGTH_LAYER.c_str());
    return ends;
}

// Whether parts of the run other than the part touch it at the point.
bool RunTouchesAt(const host::ObjectIdList& run, host::ObjectId part, const host::Point3d& at)
{
    // The part itself is left out of the candidates, so that only its neighbours can count as
    // touching.
    host::ObjectIdList others;
    std::copy_if(run.begin(), run.end(), std::back_inserter(others),
                 [&](host::ObjectId id) { return id != part; });
    host::ObjectIdList touching;
    int count = 0;
    (void)RootComn_GetConnectBlock7(others, part, at, touching, &count, 0, 0);
    return !touching.empty();
}

// The end of a route piece away from the rest of the run, and the height there.
std::optional<RunEnd> OuterEnd(const host::ObjectIdList& run, host::ObjectId piece)
{
    const std::optional<PieceEnds> ends = LengthEnds(piece);
    if (!ends)
        return std::nullopt;
    const double slope = NumberItem(piece, L"S402");
    const double height = NumberItem(piece, L"S401");
    // S401 is the height at the middle, so each end is half the length away. With S401 2800, S402
    // 0.01 and ends 4000 apart, the second end lies at 2800 + 0.01 * 2000 = 2820 and the first at
    // 2780.
    const host::Point3d middle{(ends->first.x + ends->second.x) / 2, (ends->first.y + ends->second.y) / 2,
                               (ends->first.z + ends->second.z) / 2};
    RunEnd outer;
    outer.sloped = slope != 0.0;
    // Only the first end is tested: if the run touches it, the second end is the outer one,
    // otherwise the first is taken.
    if (RunTouchesAt(run, piece, ends->first)) {
        outer.point = ends->second;
        outer.height = height + slope * middle.DistanceTo(ends->second);
    } else {
        outer.point = ends->first;
        outer.height = height - slope * middle.DistanceTo(ends->first);
    }
    return outer;
}

}  // namespace

LumpSlopeReading ReadLumpSlope(const std::wstring& text)
{
    if (text.empty())
        return {std::nullopt, kWrongInput};
    // Must come before the split, since the number conversion below reports no bad characters
    // itself.
    if (!std::all_of(text.begin(), text.end(), IsSlopeTextCharacter))
        return {std::nullopt, host::Format(L"[%s]には、数値を入力してください。", text.c_str())};
    const std::size_t stroke = text.find(L'/');
    // Without a stroke the number is the slope itself, so "0" is accepted as level while "0/100"
    // is refused further down.
    if (stroke == std::wstring::npos)
        return {host::WtoF(text), {}};
    if (text.find(L'/', stroke + 1) != std::wstring::npos)
        return {std::nullopt, kWrongInput};
    const double above = host::WtoF(text.substr(0, stroke));
    const double below = host::WtoF(text.substr(stroke + 1));
    if (above == 0.0 || below == 0.0)
        return {std::nullopt, kWrongInput};
    // "1/100" gives 0.01 and "-1/50" gives -0.02; below cannot be 0 here.
    return {above / below, {}};
}

double SlopeBetweenHeights(double startHeight, double endHeight, double length)
{
    if (startHeight == endHeight || length == 0.0)
        return 0.0;
    // Falling runs come out negative: from 2800 to 2750 over 5000 gives -0.01.
    return (endHeight - startHeight) / length;
}

double RunLength(const host::ObjectIdList& run)
{
    double length = 0.0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (IsRoutePiece(run[i])) {
            length += NumberItem(run[i], L"S304");
            continue;
        }
        // A pair with a route piece in it adds nothing here, because S304 already covers the
        // piece. Piece 1000, two symbols 150 apart, piece 2000 gives 3150.
        if (i + 1 < run.size() && !IsRoutePiece(run[i + 1]))
            length += InsertionPointOf(run[i]).DistanceTo(InsertionPointOf(run[i + 1]));
    }
    return length;
}

host::ObjectIdList RunBeforeStand(const host::ObjectIdList& run)
{
    const auto stand = std::find_if(run.begin(), run.end(), [](host::ObjectId id) {
        return PipeComn_PgetPartsType(id) == kSlopeStand;
    });
    // Without a stand the whole run is copied; a stand in first place gives an empty list.
    return {run.begin(), stand};
}

host::ObjectIdList RunWithSideStands(const host::ObjectIdList& run,
                                     const host::ObjectIdList& others)
{
    host::ObjectIdList parts = run;
    for (const host::ObjectId id : others)
        if (PipeComn_PgetPartsType(id) == kSlopeStand)
            parts.push_back(id);
    return parts;
}

std::optional<RunEnd> RunStart(const host::ObjectIdList& run)
{
    if (run.empty())
        return std::nullopt;
    const host::ObjectId first = run.front();
    RunEnd start;
    // These values hold for the early returns below, including a route piece whose ends cannot be
    // found; its point then stays at the default.
    start.height = NumberItem(first, L"S401");
    start.sloped = NumberItem(first, L"S402") != 0.0;
    if (AttributesOf(first).empty())
        return start;
    if (!IsRoutePiece(first)) {
        start.point = InsertionPointOf(first);
        return start;
    }
    if (const std::optional<RunEnd> outer = OuterEnd(run, first))
        return outer;
    return start;
}

std::optional<double> RunEndHeight(const host::ObjectIdList& run)
{
    if (run.empty())
        return std::nullopt;
    const host::ObjectId last = run.back();
    double height = NumberItem(last, L"S401");
    // A level part has one height throughout, so the end lookup is needed only for a sloped one.
    // If it fails, S401 stands.
    if (!AttributesOf(last).empty() && NumberItem(last, L"S402") != 0.0)
        if (const std::optional<RunEnd> outer = OuterEnd(run, last))
            height = outer->height;
    // Cuts towards zero: 2819.7 becomes 2819 and -12.7 becomes -12.
    return std::trunc(height);
}

}  // namespace tarvo::routeedit
