// Laying a catch-basin section out from its ordered basins and pipes.
#include "tarvo/routeedit/section/basin_section_layout.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/routeedit/section/box_section_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace basin = tarvo::section::basin;

constexpr wchar_t kBasinHeaderText[] = L"▽基準地盤面：BM%s";
constexpr wchar_t kBasinGroundPlus[] = L"地盤面：+%s";
// No sign stands in this format or in the invert one below, because the number's own text brings
// its minus along.
constexpr wchar_t kBasinGroundMinus[] = L"地盤面：%s";
constexpr wchar_t kBasinInvertPlus[] = L"管  底：+%s";
constexpr wchar_t kBasinInvertMinus[] = L"管  底：%s";
// The texts above the basin stand this far above the sea-level offset.
constexpr double kBasinTextBase = 320.0;
// Added to the extents as it is, whereas the two dimension levels below are multiplied by the
// vertical scale where they are used.
constexpr double kBasinLineOverrun = 500.0;
constexpr double kPipeDimensionLevel = -500.0;
constexpr double kPipeDimensionTextLevel = -1000.0;

std::wstring BasinAttribute(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, id);
}

// The integer part of the value as text, its sign kept.
std::wstring BasinWholeText(double value, bool plusSign)
{
    // Zero counts as positive here, so with plusSign it gets the plus too.
    std::wstring text = host::Format(plusSign && value >= 0 ? L"+%f" : L"%f", value);
    DuctCore_TrimDecimalText(text, true);
    return text;
}

// The plus comes from the format and a minus from the number, so the number is asked for without a
// plus; asking for one would print it twice. A value of 5 with the ground formats reads 地盤面：+5,
// and -5 reads 地盤面：-5.
std::wstring SignedLevelText(double value, const wchar_t* plus, const wchar_t* minus)
{
    return host::Format(value >= 0 ? plus : minus, BasinWholeText(value, false));
}

host::Point3d OriginOf(host::ObjectId part)
{
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

}  // namespace

std::wstring GetBasinSM01(host::ObjectId part)
{
    return BasinAttribute(part, L"SM01");
}

double GetBasinSSL0(host::ObjectId part)
{
    return host::WtoF(BasinAttribute(part, L"SSL0"));
}

// Only widens the box, so the order of the points doesn't matter. The box has to be started by
// SetBasinHeader in mode 0 first, or it would still hold the values from before.
void GrowSectionExtents(const host::Point3d& point)
{
    basin::BoxSectionState& state = basin::BoxSections();
    state.minX = std::min(state.minX, point.x);
    state.minY = std::min(state.minY, point.y);
    state.maxX = std::max(state.maxX, point.x);
    state.maxY = std::max(state.maxY, point.y);
}

// Called twice around the items: mode 0 starts the extents they widen, mode 1 reads the extents
// they have widened. Position has no influence in either mode, and firstBasin is read only in mode
// 0 for a section drawn to the left.
void SetBasinHeader(int mode, const host::Point3d& position, host::ObjectId firstBasin)
{
    (void)position;
    basin::BoxSectionState& state = basin::BoxSections();
    if (mode == 0) {
        state.headerText = host::Format(kBasinHeaderText, BasinWholeText(state.benchmark, true));
        // One pitch more than the text has characters: 12 characters at a pitch of 300 give 13 *
        // 300 = 3900. The line then starts at -3900 for a section growing to the right and at
        // +3900 for one growing to the left, on the side away from the run.
        double width = state.charPitch * (static_cast<double>(state.headerText.size()) + 1);
        if (state.directionSign == 1)
            width = -width;
        state.lineStart = host::Point3d(width, 0, 0);
        // Drawn to the left, the header stands to the right of the start basin.
        const double textX = state.directionSign == 1
                                 ? width
                                 : GetBasinSSL0(firstBasin) * state.horizontalScale + 100;
        state.headerPosition = host::Point3d(textX, 10 * state.verticalScale, 0);
        // Starting from zero rather than from the first point keeps the origin inside the box.
        // This must come before the line's start is added, which it would otherwise wipe out.
        state.minX = state.minY = state.maxX = state.maxY = 0.0;
        GrowSectionExtents(state.lineStart);
        return;
    }
    // Uses the extents of all the items, so it is right only after the last one. With maxX at 8000
    // the line ends at 8500. The end is then added to the extents itself, so a second call in mode
    // 1 would push it out by another 500.
    state.lineEnd = state.directionSign == 1 ? host::Point3d(state.maxX + kBasinLineOverrun, 0, 0)
                                             : host::Point3d(state.minX - kBasinLineOverrun, 0, 0);
    GrowSectionExtents(state.lineEnd);
}

// Position is the basin's centre and isn't moved on: the next pipe starts at the same x, so pipes
// run from centre to centre. The attribute texts are kept in the item as read, and the numbers are
// taken from them here.
void AddBasinItem(host::ObjectId part, const host::Point3d& position)
{
    basin::BoxSectionState& state = basin::BoxSections();
    basin::BasinSectionItem item;
    item.part = part;
    item.position = position;
    const std::wstring name = BasinAttribute(part, L"S001");
    item.s401 = BasinAttribute(part, L"S401");
    item.sm01 = BasinAttribute(part, L"SM01");
    item.sm02 = BasinAttribute(part, L"SM02");
    item.sm03 = BasinAttribute(part, L"SM03");
    item.sm04 = BasinAttribute(part, L"SM04");
    item.sm05 = BasinAttribute(part, L"SM05");
    item.sm06 = BasinAttribute(part, L"SM06");
    item.ssw0 = BasinAttribute(part, L"SSW0");
    item.ssl0 = BasinAttribute(part, L"SSL0");
    item.ssh0 = BasinAttribute(part, L"SSH0");
    item.markShape = host::WtoI(BasinAttribute(part, L"SM10"));
    const double level = host::WtoF(item.s401);      // h
    const double ground = host::WtoF(item.sm05);     // g
    const double invert = host::WtoF(item.sm06);     // m
    const double length = host::WtoF(item.ssl0);     // L
    const double height = host::WtoF(item.ssh0);     // Hb
    const double hs = state.horizontalScale;
    const double vs = state.verticalScale;
    const double sign = state.direction;

    // The bottom lies below the invert by the gap between level and invert, whichever of the two
    // is higher: with invert -1.0, a level of -1.2 and one of -0.8 both give -1.2 before scaling.
    // Left and right follow the section's direction: at x 0 with length 2, scale 100 and direction
    // -1, bottomLeft.x is +100 and bottomRight.x is -100.
    item.bottomLeft = host::Point3d(position.x - length * 0.5 * hs * sign,
                                    (invert - std::fabs(level - invert)) * vs + state.seaOffset, 0);
    item.bottomRight = host::Point3d(item.bottomLeft.x + length * hs * sign, item.bottomLeft.y, 0);
    item.topLeft = host::Point3d(item.bottomLeft.x, item.bottomLeft.y + height * vs, 0);
    item.topRight = host::Point3d(item.bottomRight.x, item.topLeft.y, 0);
    for (const host::Point3d& corner :
         {item.bottomLeft, item.bottomRight, item.topLeft, item.topRight})
        GrowSectionExtents(corner);

    // The texts stack upwards as name, invert, ground, one line pitch apart: with no sea offset
    // and a pitch of 400 they stand at 320, 720 and 1120.
    const double textBase = state.seaOffset + kBasinTextBase;
    const double raise = 100 * vs;  // the room a text takes above its point
    item.namePoint = host::Point3d(position.x, textBase, 0);
    item.nameText = name;
    GrowSectionExtents(host::Point3d(position.x, textBase + raise, 0));
    item.groundPoint = host::Point3d(position.x, textBase + 2 * state.linePitch, 0);
    // The printed level takes the unscaled sea offset, since it is a level and not a place in the
    // drawing; the scaled one is for coordinates only.
    item.groundText = SignedLevelText(ground + state.seaOffsetUnscaled, kBasinGroundPlus,
                                      kBasinGroundMinus);
    GrowSectionExtents(host::Point3d(position.x, item.groundPoint.y + raise, 0));
    item.invertPoint = host::Point3d(position.x, textBase + state.linePitch, 0);
    item.invertText = SignedLevelText(invert + state.seaOffsetUnscaled, kBasinInvertPlus,
                                      kBasinInvertMinus);
    GrowSectionExtents(host::Point3d(position.x, item.invertPoint.y + raise, 0));
    state.basins.push_back(std::move(item));
}

// LayoutBasinSection passes the same variable as position and end, so position must not be read
// any more once end has been set.
void AddPipeItem(host::ObjectId part, const host::Point3d& position, host::Point3d& end)
{
    basin::BoxSectionState& state = basin::BoxSections();
    const int basins = static_cast<int>(state.basins.size());
    const std::vector<host::Point3d> points = tarvo::routeedit::ConnectPointsOfPart(part);
    bool reversed = false;
    // The slope belongs to the pipe's own direction, from its first connection point to its
    // second. When the second point is nearer to the last basin laid out, the section runs through
    // the pipe backwards and the slope changes sign. Distances of 10 to the first point and 1 to
    // the second mean reversed. Without a basin before it or without two points the slope stays as
    // read.
    if (points.size() >= 2 && basins > 0) {
        const host::Point3d before = OriginOf(state.basins[static_cast<std::size_t>(basins - 1)].part);
        reversed = before.DistanceTo(points[0]) > before.DistanceTo(points[1]);
    }
    basin::PipeSectionItem item;
    item.part = part;
    const double level = host::WtoF(BasinAttribute(part, L"S401"));  // h
    double slope = host::WtoF(BasinAttribute(part, L"S402"));
    if (reversed)
        slope = -slope;
    const double planLength = host::WtoF(BasinAttribute(part, L"S304"));  // Lp
    item.sizeText = BasinAttribute(part, L"S120");
    item.materialText = BasinAttribute(part, L"S040");
    const double vs = state.verticalScale;
    std::wstring drawing;
    double outer = 0.0;
    // The outer diameter from the material table is preferred; when the table read fails, the size
    // text itself is taken as the number. Both are multiplied by the vertical scale, so the
    // diameter text below holds the scaled value as well.
    item.diameter =
        PipeComn_ReadMaterialTable(drawing, outer, item.materialText, item.sizeText, nullptr,
                                   nullptr) == 0
            ? outer * vs
            : host::WtoF(item.sizeText) * vs;
    item.diameterText = host::Format(L"%f", item.diameter);
    // The height of the pipe's bottom at half its length; the ends lie half the rise below and
    // above it. A plan length of 10 with slope 0.02 and vertical scale 100 gives a half rise of
    // 10, so the start is at bottom - 10 and the end at bottom + 10.
    const double bottom = state.groundOffset + level * vs - item.diameter / 2 + state.seaOffset;
    const double halfRise = planLength / 2 * slope * vs;
    item.start = host::Point3d(position.x, bottom - halfRise, 0);
    item.end = host::Point3d(position.x + planLength * state.horizontalScale * state.direction,
                             bottom + halfRise, 0);
    GrowSectionExtents(item.start);
    GrowSectionExtents(item.end);
    end = item.end;
    // The basin before is -1 when no basin has been laid out yet. The basin after is the index the
    // next basin will get, which equals the list's size when none follows, so check both against
    // the list before using them.
    item.basinBefore = basins - 1;
    item.basinAfter = basins;
    // The dimension points leave out the sea offset and the pipe's height, so the dimensions of
    // all pipes line up in one row.
    item.dimensionA = host::Point3d(item.start.x, kPipeDimensionLevel * vs, 0);
    item.dimensionB = host::Point3d(item.end.x, kPipeDimensionLevel * vs, 0);
    item.dimensionC = host::Point3d((item.dimensionA.x + item.dimensionB.x) / 2,
                                    kPipeDimensionTextLevel * vs, 0);
    for (const host::Point3d& point : {item.dimensionA, item.dimensionB, item.dimensionC})
        GrowSectionExtents(point);
    state.pipes.push_back(std::move(item));
}

// Adds to the item lists without clearing them, so they must be empty beforehand. An empty order
// changes nothing, not even the extents.
void LayoutBasinSection(const host::ObjectIdList& ordered)
{
    host::Point3d position(0, 0, 0);
    if (ordered.empty())
        return;
    SetBasinHeader(0, position, ordered.front());
    for (const host::ObjectId part : ordered) {
        switch (PipeComn_GetPartKind(part)) {
            case 0:
                AddBasinItem(part, position);
                break;
            case 1:
                // The only step that moves the position on; parts of other kinds are skipped and
                // leave no gap.
                AddPipeItem(part, position, position);
                break;
            default:
                break;
        }
    }
    SetBasinHeader(1, position);
}
