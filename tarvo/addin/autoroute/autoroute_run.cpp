// The automatic routing command and run.
#include "tarvo/addin/autoroute/autoroute_run.h"

#include "tarvo/addin/autoroute/autoroute_connect.h"
#include "tarvo/addin/autoroute/autoroute_dialog.h"
#include "tarvo/addin/autoroute/autoroute_drawing.h"
#include "tarvo/addin/autoroute/autoroute_run_scope.h"
#include "tarvo/addin/autoroute/palette_state_scope.h"
#include "tarvo/addin/autoroute/autoroute_state.h"
#include "tarvo/addin/autoroute/equipment_ports.h"
#include "tarvo/addin/autoroute/route_geometry.h"
#include "tarvo/common/routines/line_numbers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/palette_handover.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/ui/pump.h"

#include <cmath>

namespace tarvo::addin::autoroute {
namespace {

constexpr wchar_t kNoDialog[] = L"\n自動接続ﾀﾞｲｱﾛｸﾞが見つかりません。";
constexpr wchar_t kNoEquipmentSelected[] = L"\n機器が選択されていません。";
constexpr wchar_t kNoPipingEquipment[] = L"\nｴﾗｰ:配管系の機器がありません。";
constexpr wchar_t kRoutePrompt[] = L"\n配管経路を選択:";
constexpr wchar_t kNoRouteConnectPoints[] = L"\n経路接続点が取得出来ません。";
constexpr wchar_t kNoEquipmentPoints[] = L"\n機器に接続点がありません。";

std::vector<std::wstring> LinkFieldsOf(host::ObjectId part)
{
    host::StringList link;
    // A failed read and a missing link both give an empty list, so callers test for empty before
    // they touch the first field.
    if (ApiComn_extractAttributesArrayID(part, L"KX_LINK", &link, false) != 0 || link.empty())
        return {};
    return host::Split(link.front(), L"|");
}

std::wstring AttributeOf(host::ObjectId part, const std::wstring& id)
{
    return CAttributeData().GetValueAttID(part, id);
}

bool IsPipingEquipment(host::ObjectId part)
{
    const std::vector<std::wstring> link = LinkFieldsOf(part);
    // The empty test on the first field is needed because empty text also converts to 0 and would
    // pass as equipment.
    return !link.empty() && !link.front().empty() && host::WtoI(link.front()) == 0 &&
           AttributeOf(part, L"SM01").empty();
}

bool IsUsableRoutePiece(host::ObjectId part)
{
    const std::vector<std::wstring> link = LinkFieldsOf(part);
    // The first field is compared as text, unlike the equipment test. The tests stop at the first
    // that fails, so the attribute is read only for route pieces.
    return !link.empty() && link.front() == L"1" &&
           PipeComn_PgetPartsType(part) == kPartsTypeRoutePiece &&
           host::WtoI(AttributeOf(part, L"$P02")) == 1;
}

// The route pick, repeated until a usable piece; false on cancel.
bool PickRoutePiece(host::ObjectId& piece, host::Point3d& point)
{
    for (;;) {
        host::ObjectId picked, holder;
        const int answer = PickRoutePart(picked, holder, point, kRoutePrompt);
        if (answer == kPickCancel)
            return false;
        // The holder, not the picked object, is what counts as the piece. Any other answer or an
        // unusable piece asks again, so cancelling is the only way out without one. The point
        // keeps the place of the last pick, which later decides the direction flag.
        if (answer == kPickNormal && !holder.IsNull() && IsUsableRoutePiece(holder)) {
            piece = holder;
            return true;
        }
    }
}

template <typename T>
void EraseAt(std::vector<T>& list, std::size_t index)
{
    // An index past the end is ignored.
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// The four lists are parallel, one entry per piece of equipment, and must shrink together, or a
// later piece would get its neighbour's height or diameter. Removing entry 1 of three moves entry
// 2 to 1, so indices taken earlier no longer hold.
void RemoveWorkingEntry(AutoRouteContext& state, std::size_t index)
{
    EraseAt(state.workingEquipment, index);
    EraseAt(state.workingPoints, index);
    EraseAt(state.runHeights, index);
    EraseAt(state.runDiameters, index);
}

void ServeFreeEnds(AutoRouteContext& state, const std::vector<host::Point3d>& ends, int pattern,
                   double distance, bool direct, bool& open)
{
    // The free ends are collected once before any branch is drawn, so the loop does not follow
    // changes made to the route on the way.
    const std::vector<host::Point3d> free = GetFreeConnectPoints(state.routePiece);
    const double tolerance = host::GetTolerance().equalPoint;
    for (const host::Point3d& end : free) {
        // The opposite end of the piece: an end within tolerance of ends[0] is paired with
        // ends[1], any other with ends[0].
        const host::Point3d& other = end.DistanceTo(ends[0]) <= tolerance ? ends[1] : ends[0];
        const int chosen = ChooseEquipmentForFreeEnd(end, other, state.workingPoints);
        // AutoRouteMoveNotify looks up the diameter and height by this index while the branch is
        // being drawn.
        state.currentIndex = chosen;
        // A skipped end leaves the working lists untouched, so the equipment is still there for
        // another end or for ServeTees.
        if (chosen < 0 || !ChooseBranchRoutePart(chosen, open))
            continue;
        open = false;
        // Makes the drawing apply the equipment's settings at the second accepted point.
        state.firstPhase = true;
        (void)ConnectEquipment(pattern, chosen, distance, false, direct);
        // Done whatever ConnectEquipment returned, so a piece of equipment served at a free end is
        // not served again as a tee.
        RemoveWorkingEntry(state, static_cast<std::size_t>(chosen));
        if (state.workingEquipment.empty()) {
            open = false;
            return;
        }
        // True as long as the run has recorded no created part; RunAutoRoute empties that list at
        // the start.
        open = state.createdParts.empty();
    }
}

void ServeTees(AutoRouteContext& state, int routeDirection, int pattern, double distance,
               bool direct, bool& open)
{
    // Nothing is removed in this loop, so the index stays in step with runHeights and
    // runDiameters.
    for (int i = 0; i < static_cast<int>(state.workingEquipment.size()); ++i) {
        state.currentIndex = i;
        state.firstPhase = false;
        if (!ChooseBranchRoutePart(i, open))
            continue;
        // Read only after ChooseBranchRoutePart, from the piece the state names at that moment,
        // and not carried over from the run's start.
        const std::vector<host::Point3d> ends = ConnectPointsOf(state.routePiece);
        if (ends.size() < 2)
            continue;
        // Compared with the direction of the run's first piece, with one degree left for rounding:
        // 90 against 91 counts as the same, 90 against 270 as turned.
        const int t = DirectionDegrees(ends[0], ends[1]);
        (void)ConnectEquipment(pattern, i, distance, std::abs(routeDirection - t) > 1, direct);
        open = state.createdParts.empty();
    }
}

}  // namespace

bool PrepareAutoRouteEquipment(const std::wstring& series, const std::wstring& product)
{
    AutoRouteContext& state = AutoRouteState();
    // Emptied ahead of the first return, so a failed preparation leaves no points of an earlier
    // run behind.
    state.equipmentPoints.clear();
    if (state.equipment.empty()) {
        host::Print(kNoEquipmentSelected);
        return false;
    }
    state.equipmentHeights.clear();
    state.equipmentDiameters.clear();
    host::ObjectIdList kept;
    for (const host::ObjectId part : state.equipment) {
        const std::vector<host::Point3d> points = ConnectPointsOf(part);
        // Equipment without a connection point is dropped from all the lists at once, which keeps
        // them parallel.
        if (points.empty())
            continue;
        const EquipmentBranch branch = ChooseEquipmentBranch(
            static_cast<int>(points.size()),
            [part](const std::wstring& id) { return AttributeOf(part, id); }, series, product,
            state.routeDiameter);
        // Ports count from 1. Port 1 is index 0; port 3 on equipment with two points falls back to
        // index 0, and so does port 0, whose -1 becomes a huge unsigned value.
        const std::size_t port = static_cast<std::size_t>(branch.port - 1);
        state.equipmentPoints.push_back(points[port < points.size() ? port : 0]);
        state.equipmentDiameters.push_back(branch.diameter);
        state.equipmentHeights.push_back(branch.height);
        kept.push_back(part);
    }
    // Replaced only now, because the loop above walks the old list.
    state.equipment = kept;
    return !state.equipmentPoints.empty();
}

bool RunAutoRoute()
{
    CAutoRoute* dialog = AutoRouteDialog();
    if (dialog == nullptr) {
        host::Print(kNoDialog);
        return false;
    }
    AutoRouteContext& state = AutoRouteState();
    // Distance and pattern are taken once, so every branch of the run uses the same values.
    const double distance = dialog->Distance();
    const int pattern = dialog->Pattern();
    state.createdParts.clear();
    // The run works on copies because serving a free end erases entries; the prepared lists stay
    // whole for a repeat by AutoRouteCmd_Redraw.
    state.workingEquipment = state.equipment;
    state.workingPoints = state.equipmentPoints;
    state.runHeights = state.equipmentHeights;
    state.runDiameters = state.equipmentDiameters;

    CPipeView* palette = tarvo::pipe::LivePipePalette();
    // Must be read before the palette is shown, since ResetAutoRoute uses it to decide whether to
    // hide the palette again.
    state.paletteWasVisible = palette != nullptr && palette->Handle().IsVisible();
    ShowPipeViewPiping();
    // Asked for again because the call above can have brought the palette into being.
    palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr)
        return false;
    // Stands ahead of SetPipePaletteFromRoute, the first step here that changes the palette's
    // choices. Being declared before the other scopes, it is destroyed last, after RunScope has
    // closed the undo group.
    const PaletteStateScope userChoices;
    // Each branch starts a line; the drawing is walked for the numbers in use once, not per
    // branch.
    const tarvo::LineNumberRun lineNumbers;
    SetPipePaletteFromRoute(*palette, state.routePiece, LinkFieldsOf(state.routePiece),
                            state.directionFlag, dialog->Vertical());

    const std::vector<host::Point3d> ends = ConnectPointsOf(state.routePiece);
    // Both ends are indexed below and in ServeFreeEnds. Returning here comes before RunScope, so
    // no undo group is opened for nothing.
    if (ends.size() < 2)
        return false;
    const bool direct = AutoRouteDirectMode();
    RunScope scope(direct);
    const int routeDirection = DirectionDegrees(ends[0], ends[1]);
    bool open = true;
    // Free ends go first and take their equipment out of the working lists; the tees then get what
    // remains.
    ServeFreeEnds(state, ends, pattern, distance, direct, open);
    ServeTees(state, routeDirection, pattern, distance, direct, open);
    // The dialog can be closed while branches are drawn, so it is looked up again and the earlier
    // pointer is not used.
    if (CAutoRoute* still = AutoRouteDialog())
        still->EnableControls(true);
    // True says that the branches were gone through, not that each was drawn.
    return true;
}

void ResetAutoRoute()
{
    // Also covers a run that ended before DragPath took its callback off.
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
    AutoRouteContext& state = AutoRouteState();
    CAutoRoute* dialog = AutoRouteDialog();
    // Run state 2 keeps the equipment with its points, heights and diameters, which
    // AutoRouteCmd_Redraw needs; in any other state, or with no dialog, they go.
    if (dialog == nullptr || dialog->RunState() != 2) {
        state.equipment.clear();
        state.equipmentPoints.clear();
        state.equipmentHeights.clear();
        state.equipmentDiameters.clear();
        if (dialog != nullptr) {
            dialog->SetRunState(0);
            dialog->EnableControls(true);
        }
    }
    state.createdParts.clear();
    // Bounded: posted messages only, never the user's queued input.
    (void)host::DispatchPosted();
    if (!state.paletteWasVisible)
        if (CPipeView* palette = tarvo::pipe::LivePipePalette())
            KxComn_ShowWindow(palette->Handle(), 0);
}

void AutoRouteCmd_Run()
{
    if (AutoRouteDialog() == nullptr)
        return;
    AutoRouteContext& state = AutoRouteState();
    // Set before the first early exit, so a cancelled selection or pick does not hide the palette
    // on the strength of an earlier run's value. RunAutoRoute puts in the real one.
    state.paletteWasVisible = true;
    // Code 0 admits block references only and -3 those with extended data of the named
    // applications; IsPipingEquipment then sorts out the rest.
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto set = host::SelectionSet::Select(L"", &filter);
    if (!set) {
        // A failure other than cancelling drops a pending repeat, so the reset below empties the
        // lists. A cancel leaves run state 2 and its lists alone.
        if (set.status() != host::Status::Cancel)
            if (CAutoRoute* dialog = AutoRouteDialog())
                dialog->SetRunState(0);
        ResetAutoRoute();
        return;
    }
    // Cleared only once a selection has succeeded, so a cancelled one keeps the equipment of a
    // pending repeat.
    state.equipment.clear();
    for (const host::ObjectId id : set->Ids())
        if (IsPipingEquipment(id))
            state.equipment.push_back(id);
    if (state.equipment.empty()) {
        host::Print(kNoPipingEquipment);
        ResetAutoRoute();
        return;
    }
    host::ObjectId piece;
    host::Point3d point;
    if (!PickRoutePiece(piece, point)) {
        ResetAutoRoute();
        return;
    }
    state.routePiece = piece;
    state.routeDiameter = host::WtoI(AttributeOf(piece, L"S120"));
    const std::vector<std::wstring> link = LinkFieldsOf(piece);
    const std::vector<host::Point3d> ends = ConnectPointsOf(piece);
    // The flag and angle below compare exactly two ends, so a piece with one or three connection
    // points is refused.
    if (ends.size() != 2) {
        host::Print(kNoRouteConnectPoints);
        ResetAutoRoute();
        return;
    }
    // True when the pick lies nearer the second end: with ends at 0 and 1000, a pick at 700 gives
    // 700 > 300. The exact middle gives false.
    state.directionFlag = point.DistanceTo(ends[0]) > point.DistanceTo(ends[1]);
    // Opposite directions share one angle: 270 becomes 90.
    state.routeAngle = DirectionDegrees(ends[0], ends[1]) % 180;
    // AutoRouteCmd_Redraw finds the piece again through this handle.
    state.routeHandle = piece.GetHandle();
    // The selection and the pick leave time for the dialog to be closed, so it is checked again.
    if (AutoRouteDialog() == nullptr) {
        host::Print(kNoDialog);
    } else if (PrepareAutoRouteEquipment(link.size() > 1 ? link[1] : L"",
                                         link.size() > 2 ? link[2] : L"")) {
        (void)RunAutoRoute();
    } else {
        state.equipmentPoints.clear();
        host::Print(kNoEquipmentPoints);
    }
    ResetAutoRoute();
}

void AutoRouteCmd_Redraw()
{
    AutoRouteContext& state = AutoRouteState();
    CAutoRoute* dialog = AutoRouteDialog();
    host::Database* db = host::WorkingDatabase();
    if (dialog != nullptr && db != nullptr && !state.routeHandle.IsNull()) {
        // A handle that no longer leads to an object skips the run, but the reset below still
        // happens.
        if (auto id = db->IdFromHandle(state.routeHandle); id && !id->IsNull()) {
            state.routePiece = *id;
            // Takes the state off 2 before the run; otherwise the reset afterwards would keep the
            // lists as if another repeat were due.
            dialog->SetRunState(1);
            (void)RunAutoRoute();
        }
    }
    ResetAutoRoute();
}

}  // namespace tarvo::addin::autoroute
