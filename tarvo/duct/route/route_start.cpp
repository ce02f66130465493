// The route-start callback: the route state from the palette, the start on a free point or on a
// located route part, and the hand-over to the continuation.
#include "tarvo/duct/route/route_start.h"

#include "tarvo/app/hide/layer_locks.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/shared/connection_queries.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/duct_route_state.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/preview/route_preview_inputs.h"
#include "tarvo/duct/route/route_preview.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <string>

namespace tarvo::duct {

namespace {

constexpr int kNotTaken = 1;
constexpr int kTaken = 0;
constexpr int kRefused3DRise = -2;
constexpr int kCentreMode = 2;
constexpr int kStraightPiece = 1;

double NumberOf(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// Step 2: the route record for a new route from the palette.
void ResetFromPalette(DuctRouteState& route, CDuctView& palette)
{
    ResetEngineForRouteStart();
    const RoutePreviewInputs inputs = ReadRoutePreviewInputs(&palette);
    route.DragMode = palette.GetConnectShapeIndex();
    std::wstring height;
    DuctCore_GetCenterHeightText(height, &palette);
    route.PreviousHeight = route.StartHeight = NumberOf(height);
    route.LastWidth = NumberOf(palette.m_strSizeW);
    route.LastDepth = NumberOf(palette.m_strSizeH);
    route.LastDiameter = NumberOf(palette.m_strSizeD);
    route.RectangularShape = inputs.rectangular != 0 ? 1 : 0;
    route.LocatedRectangular = route.PaletteRectangular = route.RectangularShape;
    palette.EnableControls(1, 2);
    route.SavedDrawMode = kCentreMode;
    route.RiserChoice = controls::Selection(palette.Item(duct_view::kRiserList));
    route.HeightReference = route.HeightReference2 =
        route.RectangularShape != 0 ? palette.GetHeightReference() : 2;
    palette.GetDuctTypeText(route.PartTypeText);
    palette.GetFlexSuffix(route.FlexSuffix);
    palette.GetMaterialText(route.MaterialText);
    route.OldBottomLevel = route.NewBottomLevel = route.CurrentHeight;
    route.OldTopLevel = route.NewTopLevel = route.CurrentHeight + route.StartDepth;
    if (route.LastRectangular == -1)
        route.LastRectangular = route.RectangularShape;
    if (route.LastPartTypeText.empty())
        route.LastPartTypeText = route.PartTypeText;
    if (route.LastFlexSuffix.empty())
        route.LastFlexSuffix = route.FlexSuffix;
    if (route.LastMaterialText.empty())
        route.LastMaterialText = route.MaterialText;
}

// Step 3: a drag update before anything was located or accepted. A change of shape, part type
// or flexible type since the last route restarts the command, so that its drag is made anew.
int BeforeAnyPick(DuctRouteState& route)
{
    route.PreviousDrawMode = kCentreMode;
    if (route.LastRectangular != route.RectangularShape ||
        route.PartTypeText != route.LastPartTypeText || route.FlexSuffix != route.LastFlexSuffix) {
        (void)ApiComn_sendCommand(L"KX_MAKE_DUCT", false, true, false);
        route.LastRectangular = route.RectangularShape;
        route.LastPartTypeText = route.PartTypeText;
        route.LastFlexSuffix = route.FlexSuffix;
    }
    return kNotTaken;
}

void ShowInformation(unsigned textId, const std::wstring& prefix = {})
{
    (void)host::ShowMessageBox({}, prefix + LoadText(textId), LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
}

// The preview reset of a refused start on a piece: one zero-length line at point.
void ResetPreviewToLine(CDrag& drag, CDuctView& palette, const host::Point3d& point)
{
    drag.locateClear();
    drag.RemoveAll(1);
    auto line = std::make_unique<host::Line>(point, point);
    const std::wstring tag = L"RT " + palette.m_strPartsTable;
    (void)drag.Append(line.release(), tag.c_str());
}

// Step 9 for the parts of it this start takes: the start point w on a straight piece, or the
// refusals of a piece with 3D rotation data.
int StartOnPiece(DuctRouteState& route, CDrag& drag, CDuctView& palette, host::ObjectId piece,
                 const host::Point3d& point, host::Point3d& w)
{
    const bool rotated3D = hostutil::HasXData(piece, L"KX_ROTATE3D");
    if (rotated3D && route.SectionStart != 0) {
        ShowInformation(res::kSectionStartRefused);
        ResetPreviewToLine(drag, palette, point);
        return kNotTaken;
    }
    host::Point3d nearEnd;
    if (KxceComn_GetRoutePartEnds(piece, &nearEnd, nullptr, &point, 2) > 0) {
        w = nearEnd;
    } else if (rotated3D) {
        ShowInformation(res::kBranchFrom3DRiseRefused, L"\r\n");
        ResetPreviewToLine(drag, palette, point);
        return kRefused3DRise;
    } else {
        w = point;
    }
    (void)DuctCore_MakeDragLine(w, w, &drag.Data(), &palette);
    return kTaken;
}

// Step 11: the start values and the hand-over to the continuation.
int CompleteStart(DuctRouteState& route, CDrag& drag, CDuctView& palette, const host::Point3d& w)
{
    route.StartDiameter = route.LastDiameter = NumberOf(palette.m_strSizeD);
    route.StartWidth = route.LastWidth = NumberOf(palette.m_strSizeW);
    route.StartDepth = route.LastDepth = NumberOf(palette.m_strSizeH);
    RemoveFirstRouteCallback();
    AppendRouteCallback(&DuctCore_ContinueRoute);
    drag.SetBasePoint(w);
    (void)host::SetVarPoint(L"LASTPOINT", w);
    return kTaken;
}

}  // namespace

int StartRoute(dragdata& data, host::ObjectIdList& routeObjects, CDuctView& palette, int accepted)
{
    DuctRouteState& route = DuctEngine().route;
    route.RouteColor = host::GetVarInt(L"CECOLOR");
    int lineIndex = -1;
    if (data.drag == nullptr || DuctCore_GetDragLine(&data, &lineIndex) == nullptr ||
        lineIndex != data.drag->Length() - 1)
        return kNotTaken;
    CDrag& drag = *data.drag;
    ResetFromPalette(route, palette);
    const bool located = !data.locate.ids.empty();
    if (!located && accepted == 0)
        return BeforeAnyPick(route);

    route.RouteStarted = 1;
    const host::Point3d point = data.point;
    if (located) {
        const host::ObjectId object = data.locate.ids.front();
        const bool equipment = DuctCore_GetPartKind(object) == 0;
        if (KxceComn_CheckEntityLayerLock(object, false) == 1 ||
            (equipment && KxceComn_CheckLayerLock(nullptr, false) == 1)) {
            drag.locateClear();
            return kNotTaken;
        }
    } else if (KxceComn_CheckLayerLock(nullptr, false) == 1) {
        return kNotTaken;
    }

    host::Point3d w = point;
    if (!located) {
        if (controls::InSectionDrawing()) {
            host::Print(LoadText(res::kNoNewRouteInSection));
            return kTaken;
        }
        palette.EnableControls(0, 0);
        drag.RemoveAll(1);
        (void)DuctCore_MakeDragLine(point, point, &data, &palette);
        std::wstring height;
        DuctCore_GetCenterHeightText(height, &palette);
        route.CurrentHeight = NumberOf(height);
        return CompleteStart(route, drag, palette, w);
    }

    const host::ObjectId object = data.locate.ids.front();
    route.StartObject = object;
    route.StartPartKind = DuctCore_GetPartKind(object);
    palette.EnableControls(0, 0);
    drag.RemoveAll(1);
    if (route.StartPartKind == kStraightPiece) {
        const int started = StartOnPiece(route, drag, palette, object, point, w);
        if (started != kTaken)
            return started;
    } else {
        host::ObjectId part = object;
        host::Point3d cursor = point;
        if (KxComn_GetNearConnectPoint(part, cursor, w, nullptr) != 0)
            w = point;
        (void)DuctCore_MakeDragLine(w, w, &data, &palette);
    }
    routeObjects.push_back(object);
    drag.locateClear();
    return CompleteStart(route, drag, palette, w);
}

}  // namespace tarvo::duct

int DuctCore_StartRoute(dragdata* drag, host::ObjectIdList& routeObjects, CDuctView* palette,
                        int accepted)
{
    if (drag == nullptr || palette == nullptr)
        return 1;
    return tarvo::duct::StartRoute(*drag, routeObjects, *palette, accepted);
}
