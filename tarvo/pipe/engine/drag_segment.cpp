// The segment callback's common entry and its preview step: the rubber band, the line kind and
// the preview set rebuilt only when a palette value it was built from changed.
#include "tarvo/pipe/engine/drag_segment.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"
#include "tarvo/pipe/engine/route_joins.h"
#include "tarvo/pipe/engine/start_at_fitting.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kSegmentRoutePiece = 1;
constexpr int kSegmentEquipment = 0;
constexpr int kSegmentRiser = 7;
constexpr int kSegmentLevelEnd = 8;

std::optional<std::pair<host::Point3d, host::Point3d>>& LastBand()
{
    return PipeDrag().m_lastBand;
}

host::Line* RubberBand(dragdata* drag, CPipeView* palette)
{
    CDrag& set = *drag->drag;
    if (set.Length() == 0) {
        if (!LastBand())
            return nullptr;
        return PipeComn_DragStartSet(LastBand()->first, LastBand()->second, drag, palette, 0);
    }
    return dynamic_cast<host::Line*>(set.At(set.Length() - 1));
}

struct PaletteNow {
    double height = 0.0;
    int slopeDir = 0;
    std::wstring sizeText;
    int sizeNo = 0;
    int shapeIndex = 0;
    int doubleLine = 0;
    std::wstring linkText;
    int cornerKind = 0;
    int radiusBend = 0;
    int plantMode = 0;
};

PaletteNow ReadPalette(CPipeView* palette)
{
    PaletteNow now;
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto* access = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr || access == nullptr)
        return now;
    now.height = host::WtoF(access->HeightText(*palette));
    now.sizeText = reads->SizeText(*palette);
    now.sizeNo = host::WtoI(now.sizeText);
    now.shapeIndex = reads->ShapeIndex(*palette);
    now.doubleLine = PipeComn_EffectiveDoubleLine(palette) ? 1 : 0;
    now.linkText = reads->ProductKey(*palette);
    now.cornerKind = reads->CornerKind(*palette);
    now.radiusBend = reads->RadiusBend(*palette) ? 1 : 0;
    now.plantMode = reads->PlantMode(*palette) ? 1 : 0;
    now.slopeDir = reads->SlopeDirection(*palette);
    return now;
}

void TakeDoubleLine(int doubleLine)
{
    PipeDragState& state = PipeDrag();
    state.m_doubleLine = doubleLine;
    PipeComn_SetDisplayScale(doubleLine != 0 || state.m_plantMode != 0 ? 1.0
                                                                       : state.m_symbolScale);
}

// Step A.4: the route end is an elbow symbol when the first preview entity's block name has "4",
// "9" or "L" for its third letter.
bool RouteEndIsElbow(CDrag& set)
{
    const std::wstring name = set.Length() > 0 ? tarvo::pipe::PreviewPartName(set, 0) : L"";
    return name.size() > 2 && (name[2] == L'4' || name[2] == L'9' || name[2] == L'L');
}

// Step A.8: a slope under way turns with the palette's height against the slope's start height
// (rising when the height went up); at an elbow after a piece a turned slope takes two steps.
void FollowSlopeDirection(CPipeView* palette, int kind, bool elbowEnd)
{
    PipeDragState& state = PipeDrag();
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    if (state.m_slopeDir == 1 || state.m_slopeDir == 2) {
        const double height = host::WtoF(reads->HeightText(*palette));
        const double start = host::WtoF(reads->StartHeight(*palette));
        const int direction = reads->SlopeDirection(*palette);
        if (height != start) {
            if (direction == 1 && height < start)
                reads->SetSlopeDirection(*palette, 2);
            else if (direction == 2 && height > start)
                reads->SetSlopeDirection(*palette, 1);
        }
    }
    if (kind == kSegmentRoutePiece && elbowEnd &&
        state.m_slopeDir != reads->SlopeDirection(*palette))
        state.m_slopeSteps = 2;
}

// Steps A.9 and A.10 with the finish keyword given: the preview after the last riser symbol is
// hidden, from the end backwards, so that the route ends at the riser.
void HideAfterLastRiser(CDrag& set, CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr || !reads->FinishRequested(*palette))
        return;
    int riser = -1;
    for (int i = set.Length() - 1; i >= 0 && riser < 0; --i)
        if (PipeComn_GetEntityPartKind(set.At(i)) == 7)
            riser = i;
    for (int i = set.Length() - 1; riser >= 0 && i > riser; --i)
        set.SetEntEnable(i, 0);
}

// Whether the preview set was built from the palette values of now (step A.9).
bool PreviewCurrent(const PaletteNow& now, const std::wstring& referenceText, bool elbowEnd)
{
    const PipeDragState& state = PipeDrag();
    return (now.shapeIndex == state.m_shapeIndex || !state.m_endPartID.IsNull()) &&
           now.sizeNo == state.m_sizeNo && now.sizeText == state.m_sizeText &&
           state.m_previewDirty == 0 && now.height == state.m_height &&
           (now.slopeDir == state.m_slopeDir || !elbowEnd) &&
           now.doubleLine == state.m_doubleLine && now.linkText == state.m_linkText &&
           now.cornerKind == state.m_cornerKind &&
           (state.m_heightRefText.empty() || state.m_heightRefText == referenceText) &&
           now.radiusBend == state.m_radiusBend && now.plantMode == state.m_plantMode;
}

const wchar_t* SegmentReferenceText(int reference)
{
    return reference == 0 ? L"TOP" : reference == 2 ? L"BOP" : L"COP";
}

// Step A.7: the height-reference box is open for a route piece at the route end (any part with
// the ",EN" option); in a section only with ",ES" and a piece. For equipment it follows the
// riser box: closed and back to the centre while that is on its first item.
void EnableHeightReference(CPipeView* palette, int kind)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    const std::wstring options = reads->TcbOption(*palette);
    const bool es = options.find(L",ES") != std::wstring::npos;
    const bool en = options.find(L",EN") != std::wstring::npos;
    if (PipeComn_InLinkedSection()) {
        reads->EnableHeightReference(*palette, es && kind == kSegmentRoutePiece);
        return;
    }
    if (kind != kSegmentEquipment) {
        reads->EnableHeightReference(*palette, kind == kSegmentRoutePiece || en);
        return;
    }
    const int riser = reads->RiserSelection(*palette);
    reads->EnableHeightReference(*palette, riser != 0);
    if (riser == 0)
        reads->ResetHeightReference(*palette);
}

// Step A.10 for the kinds of the route end: the fitting candidates, then the new start set.
void RebuildPreview(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                    const PaletteNow& now, const host::Point3d& start, const host::Point3d& end)
{
    PipeDragState& state = PipeDrag();
    const host::ObjectId last = routeParts.back();
    const int kind = PipeComn_GetPartKind(last);
    if (kind == kSegmentRoutePiece) {
        host::Point3d free;
        const bool atEnd = KxceComn_GetRoutePartEnds(last, &free, nullptr, &start, 0) > 0 &&
                           free.DistanceTo(start) <= std::max(1, now.sizeNo);
        const int mode = state.m_slopeDir != 0 ? state.m_slopeDir + 2 : atEnd ? 0 : 1;
        const int flag =
            state.m_slopeDir != 0
                ? state.m_slopeSteps - 1
                : std::fabs(host::WtoF(PartAttribute(last, L"S401")) - now.height) > 1.0 ? 1 : 0;
        (void)PipeComn_DragFittings(now.shapeIndex, mode, flag, drag, start, palette, last, 0,
                                    nullptr);
    } else if (kind == kSegmentEquipment) {
        (void)PipeComn_DragFittings(now.shapeIndex, 0, 1, drag, start, palette, last, 0, nullptr);
    } else {
        drag->drag->RemoveAll(1);
    }
    (void)PipeComn_DragStartSet(start, end, drag, palette,
                                state.m_slopeSteps == 2 ? state.m_slopeDir : 0);
    state.m_shapeIndex = now.shapeIndex;
    PipeComn_ToggleLastPair(drag, palette);
}

// Step A.3: the route-mark piece before the rubber band follows it, with its notes.
void FollowRouteMark(CDrag& set, const host::Line& band)
{
    const int before = set.Length() - 2;
    if (before < 0 || !tarvo::pipe::PreviewPartName(set, before).starts_with(L"RTM"))
        return;
    if (host::BlockReference* mark = tarvo::pipe::PreviewBlock(set, before))
        (void)tarvo::pipe::FitPreviewRouteMark(*mark, band.Start(), band.End());
}

// Step A: the cursor moved.
void FollowCursor(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                  host::Line* band)
{
    PipeDragState& state = PipeDrag();
    if (host::Database* db = host::WorkingDatabase())
        band->SetDatabaseDefaults(*db);
    const host::Point3d start = band->Start();
    if (std::fabs(start.z - drag->point.z) < 0.1)
        (void)band->SetEnd(drag->point);
    PipeComn_ToggleLastPair(drag, palette);
    FollowRouteMark(*drag->drag, *band);
    const PaletteNow now = ReadPalette(palette);
    if (routeParts.empty()) {
        if (now.doubleLine != state.m_doubleLine)
            TakeDoubleLine(now.doubleLine);
        state.m_height = now.height;
        if (state.m_doubleLine != 0 &&
            (now.sizeNo != state.m_sizeNo || now.linkText != state.m_linkText)) {
            state.m_sizeNo = now.sizeNo;
            state.m_linkText = now.linkText;
            const host::Point3d end = band->End();
            drag->drag->RemoveAll(1);
            band = PipeComn_DragStartSet(start, end, drag, palette, 0);
            PipeComn_ToggleLastPair(drag, palette);
        }
        (void)PipeComn_DragOffsetPreview(drag, palette, band, &routeParts, nullptr);
        return;
    }
    const int kind = PipeComn_GetPartKind(routeParts.back());
    EnableHeightReference(palette, kind);
    const bool elbowEnd = RouteEndIsElbow(*drag->drag);
    FollowSlopeDirection(palette, kind, elbowEnd);
    const auto* reads = tarvo::pipe::PaletteReads();
    const int reference = palette != nullptr && reads != nullptr
                              ? reads->HeightReference(*palette)
                              : 1;
    const PaletteNow current = ReadPalette(palette);
    if (!PreviewCurrent(current, SegmentReferenceText(reference), elbowEnd)) {
        state.m_plantMode = now.plantMode;
        state.m_radiusBend = now.radiusBend;
        if (!state.m_heightRefText.empty())
            state.m_heightRefText = SegmentReferenceText(reference);
        state.m_previewDirty = 0;
        if (now.doubleLine != state.m_doubleLine)
            TakeDoubleLine(now.doubleLine);
        state.m_height = now.height;
        state.m_sizeNo = now.sizeNo;
        state.m_sizeText = now.sizeText;
        state.m_linkText = now.linkText;
        state.m_cornerKind = now.cornerKind;
        state.m_slopeDir = current.slopeDir;
        const host::Point3d end = band->End();
        RebuildPreview(drag, routeParts, palette, now, start, end);
        band = dynamic_cast<host::Line*>(drag->drag->At(drag->drag->Length() - 1));
    }
    (void)PipeComn_DragOffsetPreview(drag, palette, band, &routeParts, nullptr);
    HideAfterLastRiser(*drag->drag, palette);
}

// Step B.3: the picked part's port nearest the pick gives the route its size and height: field 4
// the size, field 5 the height above the part's S401; an equipment-riser port (field 6 "E...")
// the size only. The port's point when the start at a fitting applies too: a port of more than
// six fields, except a riser port that changed no size.
std::optional<host::Point3d> TakePortValues(CPipeView* palette, host::ObjectId picked,
                                            const host::Point3d& pickPoint)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return std::nullopt;
    host::ObjectId part = picked;
    host::Point3d near = pickPoint;
    host::Point3d port;
    int number = 0;
    if (KxComn_GetNearConnectPoint(part, near, port, &number) != 0 || number <= 0)
        return std::nullopt;
    const std::wstring record =
        PartAttribute(picked, host::Format(L"SPP%d", number).c_str());
    host::StringList fields;
    for (std::size_t at = 0;;) {
        const auto comma = record.find(L',', at);
        fields.push_back(record.substr(at, comma - at));
        if (comma == std::wstring::npos)
            break;
        at = comma + 1;
    }
    if (fields.size() <= 6)
        return std::nullopt;
    const std::wstring& size = fields[4];
    bool sizeChanged = false;
    if (!size.empty() && size != L"-" && size != reads->SizeText(*palette))
        sizeChanged = reads->SelectSize(*palette, size);
    if (fields[6].starts_with(L"E")) {
        // An equipment-riser port: the riser box leaves its first item; the height stays.
        if (reads->RiserSelection(*palette) == 0)
            reads->SelectRiser(*palette, 1);
        if (!sizeChanged)
            return std::nullopt;
        return port;
    }
    if (reads->RiserSelection(*palette) == 1)
        reads->SelectRiser(*palette, 0);
    const double height =
        host::WtoF(PartAttribute(picked, L"S401")) + host::WtoF(fields[5]);
    reads->SetHeightText(*palette, KxceComn_FormatReal(height, 2));
    return port;
}

// Step B.3's last step: a route ending in a route-mark piece starts the join at a fitting; when
// an elbow was set up the piece runs on to where the elbow waits.
void StartJoinAtFitting(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                        const host::Point3d& point, host::ObjectId picked)
{
    if (routeParts.empty() || PipeComn_GetPartKind(routeParts.back()) != kSegmentRoutePiece)
        return;
    int elbow = 0;
    (void)PipeComn_DragStartAtFitting(drag, routeParts, palette, point, picked, &elbow);
    if (elbow != 1)
        return;
    const host::ObjectId last = routeParts.back();
    host::Point3d freePoint;
    host::Point3d connected;
    (void)RuleComn_isRootParts(last, 0, &freePoint, &connected, 0, nullptr, nullptr, nullptr);
    host::Point3d to = PipeDrag().m_lastEndPoint;
    (void)RuleComn_rootPoint(last, connected, to, true);
}

// Step B.2: a route that holds only its start part may be routed to the picked part by the
// palette. Whether the palette took the route over, and whether the automatic route applied.
struct AutoRouteAnswer {
    bool takenOver = false;
    bool applied = false;
};
AutoRouteAnswer TryAutoRouteToPart(const host::ObjectIdList& routeParts, CPipeView* palette,
                                   host::ObjectId picked, const host::Point3d& pick,
                                   host::Line& band)
{
    const PipeDragState& state = PipeDrag();
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto route = tarvo::pipe::DrawingCalls().autoRouteToPart;
    if (route == nullptr || palette == nullptr || reads == nullptr || routeParts.size() != 1 ||
        routeParts.front() != state.m_startPartID || reads->AutomaticInput(*palette))
        return {};
    const int answer = route(*palette, state.m_startPartID, picked, band.Start(), pick, band);
    return {reads->AutomaticInput(*palette), answer != -1};
}

// Step B.6 with the corner snap: where the picked piece and the route's last piece (both
// extended) meet at a right angle or at 135 degrees, the join moves to that corner.
std::optional<host::Point3d> CornerOf(host::ObjectId picked, host::ObjectId last)
{
    host::Point3d a1;
    host::Point3d a2;
    host::Point3d b1;
    host::Point3d b2;
    if (RuleComn_rootPoint(picked, a1, a2, false) != 0 ||
        RuleComn_rootPoint(last, b1, b2, false) != 0)
        return std::nullopt;
    const host::Line pickedLine(a1, a2);
    const host::Line lastLine(b1, b2);
    std::vector<host::Point3d> meetings;
    if (!host::Succeeded(host::IntersectWith(pickedLine, lastLine, host::Intersect::ExtendBoth,
                                             meetings)) ||
        meetings.empty())
        return std::nullopt;
    const host::Point3d corner = meetings.front();
    const host::Point3d pickedFar = a1.DistanceTo(corner) > a2.DistanceTo(corner) ? a1 : a2;
    const host::Point3d lastFar = b1.DistanceTo(corner) > b2.DistanceTo(corner) ? b1 : b2;
    const auto direction = [&corner](const host::Point3d& to) {
        return std::atan2(to.y - corner.y, to.x - corner.x) * 180.0 / std::numbers::pi;
    };
    double angle = std::fmod(direction(lastFar) - direction(pickedFar), 360.0);
    if (angle < 0.0)
        angle += 360.0;
    for (const double right : {90.0, 270.0, 135.0, 225.0})
        if (std::fabs(angle - right) <= 1.0)
            return corner;
    return std::nullopt;
}

// Step B.6 for a route piece: the join point where the segment meets the piece, corrected to
// the drag's snap angle, else the piece's end at the join; the corner of the two pieces with
// the corner snap on.
host::Point3d JoinOnPiece(dragdata* drag, const host::ObjectIdList& routeParts,
                          CPipeView* palette, host::ObjectId picked, host::Line* band)
{
    const PipeDragState& state = PipeDrag();
    host::Point3d join = RuleComn_partsIntersect(drag, band, picked);
    host::Point3d end1;
    host::Point3d end2;
    const int ends = KxceComn_GetRoutePartEnds(picked, &end1, &end2, &join, 0);
    const host::Intersect kind =
        ends == 0 ? host::Intersect::ExtendArgument : host::Intersect::ExtendBoth;
    const host::Point3d points[4] = {end1, end2, join, band->Start()};
    host::Point3d corrected;
    if (ends >= 0 && KxceComn_GetAngleStepPoint(drag->drag->GetSnapAngle(), points, join, 3, kind,
                                                corrected) == 0)
        join = corrected;
    else if (!state.m_endPartID.IsNull() && ends > 0 &&
             end1.DistanceTo(join) <= std::max(1.0, host::WtoF(PartAttribute(picked, L"S120"))))
        join = end1;  // at the piece's end: the join is that end
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette != nullptr && reads != nullptr && reads->CornerSnap(*palette) > 0 &&
        !routeParts.empty())
        if (const auto corner = CornerOf(picked, routeParts.back()))
            join = *corner;
    return join;
}

// Step B.6 for a level-change end the route does not join: its height becomes the palette's,
// unless an automatic route runs or the part ends a slope with a flange.
void TakeLevelEndHeight(CPipeView* palette, host::ObjectId part)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr || reads->AutomaticInput(*palette) ||
        reads->FlangedSlopeEnd(*palette, part))
        return;
    const std::wstring height = PartAttribute(part, L"S401");
    if (height.empty() || host::WtoF(height) == PipeDrag().m_height)
        return;
    reads->SetHeightText(*palette, KxceComn_FormatReal(host::WtoF(height), 2));
}

// Step B: a part was picked under the cursor: the drag ends at the join point of a route piece,
// a riser, equipment or another part's free end; the accepted-point step joins it.
void JoinPicked(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                host::Line* band)
{
    PipeDragState& state = PipeDrag();
    CDrag& set = *drag->drag;
    const host::ObjectId picked = drag->locate.ids.front();
    const host::Point3d pickPoint =
        drag->locate.points.empty() ? drag->point : drag->locate.points.front();
    const auto stop = [&set] {
        set.locateClear();
        set.SetLocate(0, 0, nullptr, nullptr);
    };
    if (KxceComn_CheckEntityLayerLock(picked, false) == 1 ||
        band->Start().DistanceTo(drag->point) <= 0.5) {
        stop();
        return;
    }
    const AutoRouteAnswer automatic =
        TryAutoRouteToPart(routeParts, palette, picked, pickPoint, *band);
    if (automatic.takenOver) {
        stop();
        return;
    }
    if (!automatic.applied)
        if (const auto port = TakePortValues(palette, picked, pickPoint))
            StartJoinAtFitting(drag, routeParts, palette, *port, picked);
    state.m_endPickPoint = pickPoint;
    state.m_endPartID = picked;
    // A member of a flange joint is joined through its partner nearer the segment's start.
    if (host::ObjectId partner;
        !PipeComn_FindFlangePartner(partner, picked, &band->Start(), nullptr).IsNull() &&
        partner != picked)
        state.m_endPartID = partner;
    const host::ObjectId end = state.m_endPartID;
    const int kind = PipeComn_GetPartKind(end);
    host::Point3d join = pickPoint;
    bool ends = false;
    host::Point3d routeEnd;
    host::Point3d bandStart = band->Start();
    if (kind == kSegmentRoutePiece) {
        (void)band->SetEnd(pickPoint);
        if (!routeParts.empty() && routeParts.back() == end)
            state.m_endPartID = host::ObjectId{};
        join = JoinOnPiece(drag, routeParts, palette, end, band);
        ends = true;
    } else if (kind == kSegmentRiser) {
        host::ObjectId part = end;
        host::Point3d near = drag->point;
        (void)KxComn_GetNearConnectPoint(part, near, join, nullptr);
        (void)PipeComn_DragStartAtFitting(drag, routeParts, palette, join, end, nullptr);
        ends = true;
    } else if (kind != kSegmentEquipment &&
               RuleComn_isRootParts(end, 0, &routeEnd, nullptr, 0, nullptr, &bandStart,
                                    nullptr) > 0) {
        // A free end of another part: joined as a route piece's end is.
        join = routeEnd;
        (void)PipeComn_DragStartAtFitting(drag, routeParts, palette, join, end, nullptr);
        ends = true;
    } else if (kind == kSegmentLevelEnd) {
        TakeLevelEndHeight(palette, end);
    } else if (kind == kSegmentEquipment) {
        host::ObjectId part = end;
        host::Point3d near = pickPoint;
        (void)KxComn_GetNearConnectPoint(part, near, join, nullptr);
        (void)PipeComn_DragStartAtFitting(drag, routeParts, palette, join, end, nullptr);
        ends = true;
    }
    stop();
    if (ends) {
        set.Terminate();
        set.SetTerminatePoint(join);
    } else {
        state.m_endPartID = host::ObjectId{};
    }
}

}  // namespace

int PipeComn_DragSegment(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                         int phase)
{
    if (drag == nullptr || drag->drag == nullptr || routeParts == nullptr)
        return -1;
    host::Line* band = RubberBand(drag, palette);
    if (band == nullptr)
        return -1;
    LastBand() = std::make_pair(band->Start(), band->End());
    return phase == 0 ? PipeComn_DragSegmentPreview(drag, *routeParts, palette, *band)
                      : PipeComn_DragSegmentAccept(drag, *routeParts, palette, *band);
}

int PipeComn_DragSegmentPreview(dragdata* drag, host::ObjectIdList& routeParts,
                                CPipeView* palette, host::Line& rubberBand)
{
    if (drag->locate.ids.empty())
        FollowCursor(drag, routeParts, palette, &rubberBand);
    else
        JoinPicked(drag, routeParts, palette, &rubberBand);
    return 0;
}
