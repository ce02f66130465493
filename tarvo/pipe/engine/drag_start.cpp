// The pipe drag start: reset, the start on a picked part or a free point, the hand-over.
#include "tarvo/pipe/engine/drag_start.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/app/hide/layer_locks.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/app/shared/connection_queries.h"
#include "tarvo/app/shell/route_attr_pane.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/drag_step_back.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kStartHandled = 0;
constexpr int kStartNotHere = 1;
constexpr int kStartEquipment = 0;
constexpr int kStartRoutePiece = 1;

constexpr wchar_t kNoConnectionPoint[] = L"部品に接続点がありません。";
constexpr wchar_t kNoNewRouteInSection[] = L"断面から新規経路は作成できません。";

void StartErrorBox(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// Step 1: the shared state back to a new route, the palette's switches taken over.
void ResetForNewRoute(CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    state.m_sectionStartKind = -1;
    state.m_slopeSteps = state.m_slopeDir = 0;
    state.m_previewDirty = 0;
    state.m_committedCount = 0;
    state.m_heightRefText.clear();
    state.m_pending3DText.clear();
    state.m_firstCommit = 1;
    state.m_endPartID = state.m_routeGroupID = state.m_joinPartID = state.m_startPartID =
        host::ObjectId{};
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette != nullptr && reads != nullptr) {
        state.m_radiusBend = reads->RadiusBend(*palette) ? 1 : 0;
        state.m_plantMode = reads->PlantMode(*palette) ? 1 : 0;
        state.m_doubleLine = reads->DoubleLine(*palette) ? 1 : 0;
        state.m_linkText = reads->ProductKey(*palette);
        state.m_shapeIndex = reads->ShapeIndex(*palette);
        state.m_cornerKind = reads->CornerKind(*palette);
    }
    PipeComn_SetDisplayScale(state.m_doubleLine != 0 || state.m_plantMode != 0
                                 ? 1.0
                                 : state.m_symbolScale);
}

std::vector<host::Point3d> ConnectionPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

host::Point3d NearestConnection(host::ObjectId part, host::Point3d point)
{
    host::Point3d nearest = point;
    (void)KxComn_GetNearConnectPoint(part, point, nearest, nullptr);
    return nearest;
}

// The foot of the perpendicular from point onto the piece's line (extended); point itself when
// the piece cannot be read.
host::Point3d FootOnPiece(host::ObjectId piece, const host::Point3d& point)
{
    const std::vector<host::Point3d> ends = ConnectionPoints(piece);
    if (ends.size() < 2)
        return point;
    const host::Line axis(ends[0], ends[1]);
    const auto foot = axis.ClosestPointTo(point, true);
    return foot ? host::Point3d(foot->x, foot->y, point.z) : point;
}

void SetHeightText(CPipeView* palette, const std::wstring& text)
{
    if (const auto* access = tarvo::pipe::PaletteReads(); palette != nullptr && access != nullptr)
        access->SetHeightText(*palette, text);
}

// Step 5 for a route piece: the start at its end or on its side, a sloped piece's direction.
host::Point3d StartOnPiece(host::ObjectId piece, const host::Point3d& at, dragdata* drag,
                           host::ObjectIdList& routeParts, CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    host::Point3d end;
    const bool atEnd = KxceComn_GetRoutePartEnds(piece, &end, nullptr, &at, 0) > 0 &&
                       end.DistanceTo(at) <= std::max(1.0, host::WtoF(PartAttribute(piece, L"S120")));
    const host::Point3d start = atEnd ? end : FootOnPiece(piece, at);
    int mode = atEnd ? 0 : 1;
    const double slope = host::WtoF(PartAttribute(piece, L"S402"));
    if (slope != 0.0 && !PipeComn_InLinkedSection()) {
        host::ObjectIdList roots;
        (void)RuleComn_getGroupRootIDs(piece, roots, 0, 2);
        if (roots.size() == 1) {
            SetHeightText(palette, PartAttribute(roots.front(), L"S401"));
            routeParts.push_back(roots.front());
            mode = slope > 0.0 ? 3 : 4;
            state.m_slopeDir = mode == 3 ? 1 : 2;
            state.m_slopeSteps = 1;
        }
    }
    (void)PipeComn_DragFittings(state.m_shapeIndex, mode, 0, drag, start, palette, piece, 0,
                                nullptr);
    return start;
}

// Step 5: the route starts from the picked part. 0 started or waiting, 1 refused.
int StartFromPart(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    CDrag& set = *drag->drag;
    const host::ObjectId part = drag->locate.ids.front();
    const host::Point3d at =
        drag->locate.points.empty() ? drag->point : drag->locate.points.front();
    state.m_startPartID = part;
    if (ConnectionPoints(part).empty()) {
        set.locateClear();
        StartErrorBox(kNoConnectionPoint);
        return kStartHandled;
    }
    if (PipeComn_ContinueFromPickedAtPoint(part, at, palette) != 0) {
        set.locateClear();
        return kStartHandled;
    }
    set.RemoveAll(1);
    const int kind = PipeComn_GetPartKind(part);
    host::Point3d start = NearestConnection(part, at);
    switch (kind) {
        case kStartEquipment:
            (void)PipeComn_DragFittings(state.m_shapeIndex, 0, 1, drag, start, palette, part, 0,
                                        nullptr);
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            routeParts.push_back(part);
            break;
        case kStartRoutePiece:
            start = StartOnPiece(part, at, drag, routeParts, palette);
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            routeParts.push_back(part);
            break;
        default:
            (void)PipeComn_DragStartSet(start, start, drag, palette, 0);
            state.m_joinPartID = part;
            break;
    }
    set.locateClear();
    if (!state.m_joinPartID.IsNull()) {
        routeParts.push_back(state.m_joinPartID);
        state.m_joinPartID = host::ObjectId{};
    }
    set.SetBasePoint(start);
    return kStartHandled;
}

// Step 6: a free start at the drag point. 0 started, 1 refused.
int StartFree(dragdata* drag, CPipeView* palette)
{
    if (PipeComn_InLinkedSection()) {
        StartErrorBox(kNoNewRouteInSection);
        return kStartNotHere;
    }
    PipeDragState& state = PipeDrag();
    CDrag& set = *drag->drag;
    set.RemoveAll(1);
    host::Point3d point = drag->point;
    point.z = 0.0;
    host::Line* line = PipeComn_DragStartSet(point, point, drag, palette, 0);
    if (line != nullptr)
        (void)line->SetStart(point);
    const auto* access = tarvo::pipe::PaletteReads();
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette != nullptr && access != nullptr && reads != nullptr) {
        state.m_height = host::WtoF(access->HeightText(*palette));
        state.m_sizeText = reads->SizeText(*palette);
        state.m_sizeNo = host::WtoI(state.m_sizeText);
    }
    set.SetBasePoint(point);
    return kStartHandled;
}

void HandOver()
{
    std::vector<PipeDragCallback>& list = PipeDragCallbackList();
    std::replace(list.begin(), list.end(), static_cast<PipeDragCallback>(&PipeComn_DragStart),
                 static_cast<PipeDragCallback>(&PipeComn_DragSegment));
}

}  // namespace

int PipeComn_DragStart(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                       int phase)
{
    if (drag == nullptr || drag->drag == nullptr || routeParts == nullptr)
        return kStartNotHere;
    ResetForNewRoute(palette);
    CDrag& set = *drag->drag;
    const std::size_t picked = drag->locate.ids.size();
    if (picked == 0) {
        if (phase == 0)
            return kStartNotHere;
        if (KxceComn_CheckLayerLock(nullptr, false) == 1)
            return kStartNotHere;
    } else {
        const host::ObjectId first = drag->locate.ids.front();
        if (KxceComn_CheckEntityLayerLock(first, false) == 1 ||
            (PipeComn_GetPartKind(first) == kStartEquipment &&
             KxceComn_CheckLayerLock(nullptr, false) == 1)) {
            set.locateClear();
            return kStartNotHere;
        }
    }
    HideRouteAttrPane();
    const int result =
        picked > 0 ? StartFromPart(drag, *routeParts, palette) : StartFree(drag, palette);
    // A start that found its place hands the drag to the segment callback.
    if (result == kStartHandled && set.Length() > 0)
        HandOver();
    return result;
}

void PipeComn_InstallRouteDrawing()
{
    tarvo::pipe::SetRouteDrawingCallback(PipeComn_EngineDragCallback);
    tarvo::pipe::SetDragStepBack(&PipeComn_EngineUndoStep);
}
