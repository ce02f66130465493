// The segment callback's accepted point: typed heights, the commit of the segment, the join to
// a picked part and the start of the next segment.
#include "tarvo/pipe/engine/drag_segment.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/accept_height_steps.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/route_view_steps.h"
#include "tarvo/pipe/engine/segment_join.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kAcceptRefused = -1;
constexpr int kAcceptGoOn = 0;
constexpr int kAcceptFinished = 1;
// Serves both plan distances and heights, in drawing units. A difference of exactly 0.5 still
// counts as none, since the tests use <= and >.
constexpr double kAcceptTolerance = 0.5;

// Empty fields are kept, so the field count tells how many separators were typed: "100,,50" gives
// three fields with an empty middle one, and an empty text gives one empty field.
host::StringList SplitTypedText(const std::wstring& text, wchar_t separator)
{
    host::StringList fields;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(separator, from);
        // For the last field at is npos; the count is then far too large and substr cuts it at the
        // end of the text.
        fields.push_back(text.substr(from, at - from));
        if (at == std::wstring::npos)
            return fields;
        from = at + 1;
    }
}

// Step 8: the height of a typed point, the drag point moved for polar input. The palette's
// height when the text says nothing about it.
double TypedHeight(dragdata* drag, const host::Line& band, const std::wstring& text)
{
    const PipeDragState& state = PipeDrag();
    double height = state.m_height;
    const bool relative = text.starts_with(L"@");
    // Read before the polar branch replaces the point and before z is zeroed at the end; both
    // would lose the typed elevation.
    const double elevation = drag->point.z;
    if (std::fabs(elevation) > kAcceptTolerance) {
        if (text.find(L'<') == std::wstring::npos) {
            // With a current height of 2500, "@100,0,500" gives 3000, while "100,0,500" gives 500.
            height = relative ? state.m_height + elevation : elevation;
        } else {
            // In polar input the elevation is added to the current height with or without "@"; the
            // "@" only decides which base point the distance is measured from.
            height = state.m_height + elevation;
            std::wstring polar = relative ? text.substr(1) : text;
            // With "<" turned into a comma one split serves the whole text: "@100<45,50" becomes
            // "100,45,50", so distance 100 and angle 45. The third field is not read here, as its
            // value is already in elevation.
            std::replace(polar.begin(), polar.end(), L'<', L',');
            const host::StringList fields = SplitTypedText(polar, L',');
            if (fields.size() >= 2) {
                const double d = host::WtoF(fields[0]);
                const double a = host::WtoF(fields[1]) * std::numbers::pi / 180.0;
                // A relative point is measured from the start of the rubber band, an absolute one
                // from the drawing origin.
                const host::Point3d base = relative ? band.Start() : host::Point3d{};
                drag->point = host::Point3d(base.x + d * std::cos(a), base.y + d * std::sin(a), 0);
            }
        }
    } else {
        const host::StringList fields = SplitTypedText(text, L',');
        // An elevation near zero may be typed or merely absent, and only the third field tells
        // them apart: "100,200,0" sets height 0, "100,200" keeps the current height, and
        // "@100,200,0" adds 0 to it.
        if (fields.size() == 3)
            height = relative ? host::WtoF(fields[2]) + state.m_height : elevation;
    }
    // From here on the height lives only in the return value; the point itself stays in the
    // drawing plane.
    drag->point.z = 0.0;
    return height;
}

// Step 12 in a section drawing with its drawing-angle mode: a segment at a multiple of 45 degrees
// lets the next one take any angle (snap 1), another keeps it square (snap 90).
void TakeSectionSnapAngle(dragdata* drag, CPipeView* palette, const host::Point3d& from,
                          const host::Point3d& to)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr || !PipeComn_InLinkedSection() ||
        !reads->SectionDrawingAngle(*palette))
        return;
    double angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    if (angle < 0.0)
        angle += 360.0;
    // Both shifts are multiples of 45, so the remainder is that of the angle itself: 90 becomes
    // 135, remainder 0, snap 1; 30 becomes 75, remainder 30, snap 90.
    const double shifted = angle < 180.0 ? angle + 45.0 : angle - 135.0;
    drag->drag->SetSnapAngle(std::fmod(shifted, 45.0) < 1.0 ? 1.0 : 90.0, nullptr);
}

// Step 12: the next segment starts at point.
int NextSegment(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                const host::Point3d& from, const host::Point3d& point)
{
    PipeDragState& state = PipeDrag();
    TakeSectionSnapAngle(drag, palette, from, point);
    state.m_sectionStartKind = -1;
    bool fittingsDone = false;
    if (state.m_slopeSteps != 0) {
        // The count drops by one per accepted segment. A start on a sloped piece sets it to 1, so
        // the slope direction is cleared after the first segment; at 2 the direction is kept for
        // one more.
        const int before = state.m_slopeSteps--;
        if (before == 1) {
            state.m_slopeDir = 0;
        } else if (before == 2 && !routeParts.empty()) {
            (void)PipeComn_DragFittings(state.m_shapeIndex, state.m_slopeDir + 2, 0, drag, point,
                                        palette, routeParts.back(), 0, nullptr);
            fittingsDone = true;
        }
    }
    const host::ObjectId last = routeParts.empty() ? host::ObjectId{} : routeParts.back();
    if (!fittingsDone)
        (void)PipeComn_DragFittings(state.m_shapeIndex, 0, 0, drag, point, palette, last, 0,
                                    nullptr);
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto* access = tarvo::pipe::PaletteReads();
    std::wstring height;
    // The last route part decides height and size, so the next segment continues what was drawn;
    // the palette is asked only when the part yields no text.
    if (!last.IsNull())
        PipeComn_FormatSizeText(height, last, nullptr);
    if (height.empty() && palette != nullptr && access != nullptr)
        height = access->HeightText(*palette);
    state.m_height = host::WtoF(height);
    std::wstring size = last.IsNull() ? std::wstring() : PartAttribute(last, L"S120");
    if (size.empty() && palette != nullptr && reads != nullptr)
        size = reads->SizeText(*palette);
    state.m_sizeText = size;
    state.m_sizeNo = host::WtoI(size);
    state.m_heightRefText = last.IsNull() ? std::wstring() : PartAttribute(last, L"$TCB");
    (void)PipeComn_DragStartSet(point, point, drag, palette, 0);
    PipeComn_ToggleLastPair(drag, palette);
    if (palette != nullptr && reads != nullptr && !PipeComn_InLinkedSection())
        reads->EnableShapeButtons(*palette, true);
    if (palette != nullptr && reads != nullptr) {
        reads->SetSectionBasePoint(*palette, point);
        // Only the value -1 is put back to 0; another corner snap setting carries over to the next
        // segment.
        if (reads->CornerSnap(*palette) == -1)
            reads->SetCornerSnap(*palette, 0);
    }
    drag->drag->SetBasePoint(point);
    return kAcceptGoOn;
}

}  // namespace

// The exits that end the click early come before the commit, so the order matters: the height must
// be settled and the point flattened before the parts are committed, and the finish request is
// looked at only afterwards, so the last segment is still placed.
int PipeComn_DragSegmentAccept(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                               host::Line& rubberBand)
{
    PipeDragState& state = PipeDrag();
    const auto* reads = tarvo::pipe::PaletteReads();
    // Shift with the click turns the joint direction over and places nothing.
    if (host::KeyState(host::kVirtualKeyShift) < 0) {
        if (palette != nullptr && reads != nullptr)
            reads->ToggleJointDirection(*palette);
        return kAcceptRefused;
    }
    HideRouteAttrPane();
    const host::Point3d start = rubberBand.Start();
    // The plan distance is taken at the band's own z, and the height is tested apart: a click on
    // the start point does nothing, but a point straight above it with z 500 goes on as a height
    // change.
    if (start.DistanceTo(host::Point3d(drag->point.x, drag->point.y, start.z)) <= kAcceptTolerance &&
        std::fabs(drag->point.z) <= kAcceptTolerance)
        return kAcceptGoOn;
    tarvo::pipe::TurnHeaderPart(routeParts);
    tarvo::pipe::FollowSlopeInProgress(drag, routeParts, palette, rubberBand);
    (void)rubberBand.SetEnd(drag->point);
    // Kept before typed polar input can move the point and before its z is zeroed; the level
    // change gets this end besides the corrected one.
    const host::Point3d bandEnd = drag->point;
    if (tarvo::pipe::ApplyKeyedHeight(drag, routeParts, palette, rubberBand))
        return kAcceptFinished;
    if (tarvo::pipe::TryDiagonalAssist(drag, routeParts, palette, rubberBand))
        return kAcceptGoOn;
    const std::wstring typed = CDrag::LastTypedText();
    double height = state.m_height;
    // While the route has no parts yet, typed text does not change the height, and the point's z
    // is simply dropped below.
    if (!routeParts.empty() && !typed.empty())
        height = TypedHeight(drag, rubberBand, typed);
    // Needed also when TypedHeight did not run. The band's end is then set again, because polar
    // input may have moved the point.
    drag->point.z = 0.0;
    (void)rubberBand.SetEnd(drag->point);
    (void)PipeComn_DragOffsetPreview(drag, palette, &rubberBand, &routeParts, nullptr);
    // The level change is tried only when the heights differ by more than 0.5; when it begins, the
    // height is not written to the palette or the state here.
    if (std::fabs(state.m_height - height) > kAcceptTolerance &&
        !tarvo::pipe::BeginLevelChange(drag, routeParts, palette, rubberBand, height, bandEnd)) {
        // No level-change part is cut in: the height goes to the palette for the segment and
        // those after it.
        std::wstring text = host::Format(L"%.2f", height);
        TrimDecimalZeros(text, 2);
        if (palette != nullptr && reads != nullptr)
            reads->SetHeightText(*palette, text);
        state.m_height = height;
    }
    // Copied after the polar correction and before the commit, which is handed the drag itself;
    // the join and the next segment both work from this copy.
    const host::Point3d g = drag->point;
    const host::Point3d segmentStart = start;
    (void)PipeComn_CommitDragParts(drag, routeParts, palette, nullptr, CommitFlags{}, nullptr,
                                   nullptr);
    tarvo::pipe::FinishLevelChange(drag, routeParts, palette, height);
    if (palette != nullptr && reads != nullptr && reads->FinishRequested(*palette))
        return kAcceptFinished;
    // A picked end part takes precedence over a new segment, and the join then decides the return
    // code.
    if (!state.m_endPartID.IsNull())
        return PipeComn_JoinEndPart(drag, routeParts, palette, segmentStart, g);
    return NextSegment(drag, routeParts, palette, segmentStart, g);
}
