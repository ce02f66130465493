// The route-start callback: the route state from the palette, the start on a free point or on a
// located route part, and the hand-over to the continuation.
#include "tarvo/duct/route/route_start.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/windows/combo_items.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/palette_routines.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/current_duct_sizes.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/last_straight_piece.h"
#include "tarvo/duct/core/link_line_style.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/core/route_start_reset.h"
#include "tarvo/duct/core/section_drawing.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/start_from_piece.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/preview/route_preview_inputs.h"
#include "tarvo/duct/route/route_preview.h"
#include "tarvo/duct/route/route_preview_live_state.h"
#include "tarvo/duct/route/route_start_elbow_trim.h"
#include "tarvo/duct/route/route_start_links.h"
#include "tarvo/duct/route/route_start_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/state/duct_route_state.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <string>

namespace tarvo::duct {

namespace {

constexpr int kNotTaken = 1;
constexpr int kTaken = 0;
constexpr int kRefused3DRise = -2;
constexpr int kCentreMode = 2;
constexpr int kStraightPiece = 1;
constexpr int kUpDownSwitch = 452;
constexpr int kSideSwitch = 448;
constexpr int kAttributeButton = 441;
constexpr int kRouteLineFlags = 3;  // line weight and linetype

// S122 of the piece, the depth its 3D centre is measured against.
double PieceDepthOf(host::ObjectId piece)
{
    std::wstring depth;
    DuctCore_GetAttrValue(piece, L"S122", depth);
    return host::WtoF(depth.c_str());
}

// The option the parts palette's attribute grid is given for a route table.
constexpr int kRouteTableAttributes = 4;

double NumberOf(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// Step 2: the route record for a new route from the palette.
void ResetFromPalette(DuctRouteState& route, tarvo::duct::DuctPaletteModel& palette)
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
    route.RiserChoice = palette.FieldRow(tarvo::duct::DuctPaletteField::Riser);
    route.HeightReference = route.HeightReference2 =
        route.RectangularShape != 0 ? palette.GetHeightReference() : 2;
    palette.GetDuctTypeText(route.PartTypeText);
    palette.GetFlexSuffix(route.FlexSuffix);
    palette.GetMaterialText(route.MaterialText);
    route.OldBottomLevel = route.NewBottomLevel = route.CurrentHeight;
    route.OldTopLevel = route.NewTopLevel = route.CurrentHeight + route.StartDepth;
    // The first route since the load reads the view-direction table the fittings are drawn by.
    if (route.LastRectangular == -1) {
        (void)DuctCore_LoadViewDirTable();
        route.LastRectangular = route.RectangularShape;
    }
    if (route.LastPartTypeText.empty())
        route.LastPartTypeText = route.PartTypeText;
    if (route.LastFlexSuffix.empty())
        route.LastFlexSuffix = route.FlexSuffix;
    if (route.LastMaterialText.empty())
        route.LastMaterialText = route.MaterialText;
    // The hopper-elbow switch is the route's own only for the customer variant RVM.
    const bool rvm = DuctOptions().rvmVariant;
    if (!rvm)
        palette.CheckField(tarvo::duct::DuctPaletteField::HopperElbow, false);
    if (rvm || DuctOptions().ductRouteAttributes)
        palette.EnableField(tarvo::duct::DuctPaletteField::AttributeButton,
                            !tarvo::duct::InSectionDrawing());
    LivePreview() = RouteLivePreview{};
    RouteStartAttrRows().clear();
    DuctPaletteValues& values = DuctPaletteGlobals();
    values.center3D = 0;
    values.riserSymbolStart = 0;
    values.guideIndex = 0;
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

// Step 4: the up/down switch unchecked, showing "L" and disabled; the side switch shows its side.
void PrepareSwitches(tarvo::duct::DuctPaletteModel& palette)
{
    palette.CheckField(tarvo::duct::DuctPaletteField::UpDownSwitch, false);
    palette.SetFieldText(tarvo::duct::DuctPaletteField::UpDownSwitch, L"L");
    palette.EnableField(tarvo::duct::DuctPaletteField::UpDownSwitch, false);
    palette.SetFieldText(
        tarvo::duct::DuctPaletteField::SideSwitch,
        palette.FieldChecked(tarvo::duct::DuctPaletteField::SideSwitch) ? L"L" : L"R");
}

// A piece whose ends cannot be resolved offers the free branch on the up/down switch.
void OfferFreeBranch(tarvo::duct::DuctPaletteModel& palette)
{
    palette.CheckField(tarvo::duct::DuctPaletteField::UpDownSwitch, true);
    palette.SetFieldText(tarvo::duct::DuctPaletteField::UpDownSwitch, L"F");
    palette.EnableField(tarvo::duct::DuctPaletteField::UpDownSwitch, true);
}

void ShowInformation(unsigned textId, const std::wstring& prefix = {})
{
    (void)host::ShowMessageBox({}, prefix + LoadText(textId), LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
}

// The preview reset of a refused start on a piece: one zero-length line at point.
void ResetPreviewToLine(CDrag& drag, tarvo::duct::DuctPaletteModel& palette,
                        const host::Point3d& point)
{
    drag.locateClear();
    drag.RemoveAll(1);
    auto line = std::make_unique<host::Line>(point, point);
    const std::wstring tag = L"RT " + palette.m_strPartsTable;
    (void)drag.Append(line.release(), tag.c_str());
}

// Step 9: the start on a straight piece: the start point w on the piece, the refusals of a
// piece with 3D rotation data, the start preview, a sloped piece's rise, the initial angle and
// the relocation attributes.
int StartOnPiece(RouteStartCall& call, host::Point3d& w)
{
    DuctRouteState& route = call.route;
    const host::ObjectId piece = call.object;
    if (const auto centre = hostutil::XDataStrings(piece, L"KX_CENTER3D");
        centre && !centre->empty() && NumberOf((*centre)[0]) != PieceDepthOf(piece))
        DuctPaletteGlobals().center3D = 1;
    const bool rotated3D = hostutil::HasXData(piece, L"KX_ROTATE3D");
    if (rotated3D && route.SectionStart != 0) {
        ShowInformation(res::kSectionStartRefused);
        ResetPreviewToLine(call.drag, call.palette, call.point);
        return kNotTaken;
    }
    DuctCore_RememberLastStraightPiece({piece});
    if (route.SectionStart != 0) {
        host::Point3d first;
        host::Point3d second;
        if (RuleComn_rootPoint(piece, first, second, false) == 0) {
            const long direction =
                std::lround(KXComn_AngleAptitude(RootComn_Get2PointAngle(second, first))) % 360;
            if (direction == 90 || direction == 270)
                TakeSectionVerticalPiece(call);
        }
    }
    host::Point3d nearEnd;
    host::Point3d picked = call.point;
    const host::Point3d cursor = call.point;
    if (KxceComn_GetRoutePartEnds(piece, &nearEnd, nullptr, &cursor, 2) > 0) {
        w = nearEnd;
        DuctCore_StartDragFromPiece(1, &call.data, w, &call.drag, &call.palette, picked, cursor);
    } else if (rotated3D) {
        ShowInformation(res::kBranchFrom3DRiseRefused, L"\r\n");
        ResetPreviewToLine(call.drag, call.palette, call.point);
        return kRefused3DRise;
    } else {
        w = call.point;
        DuctCore_StartDragFromPiece(0, &call.data, w, &call.drag, &call.palette, picked, cursor);
        if (route.SectionStart == 0)
            OfferFreeBranch(call.palette);
    }
    TakeSlopedStart(call, w);
    (void)DuctCore_MakeDragLine(w, w, &call.data, &call.palette);
    TakePieceLink(call, w);
    TakeInitialAngle(call);
    TakeRelocationAttrs(call, 0);
    return kTaken;
}

// The per-kind start of a located object other than a straight piece.
int StartOnKind(RouteStartCall& call, int kind, host::Point3d& w)
{
    switch (kind) {
        case 0:
            return StartOnEquipment(call, w);
        case 2:
            return StartOnElbow(call, w);
        case 3:
            return StartOnTee(call, w);
        case 4:
            return StartOnCross(call, w);
        case 5:
            return StartOnRiserSymbol(call, w);
        case 10:
            if (HopperStartsItsOwnWay(call))
                return StartOnHopper(call, w);
            return StartOnOtherPart(call, w);
        default:
            return StartOnOtherPart(call, w);
    }
}

// Step 7.5: the palette takes the located part's settings.
void TakePaletteFromLocated(RouteStartCall& call, int kind)
{
    DuctRouteState& route = call.route;
    if (kind == 0) {
        // The equipment lends its port's sizes and height; the riser choice stays the user's,
        // which the route has already taken and its first update reads again.
        const int choice = call.palette.FieldRow(tarvo::duct::DuctPaletteField::Riser);
        const std::wstring riserText = call.palette.m_strRiser;
        (void)DuctCore_SetPaletteFromPort(call.object, &call.palette, &call.data);
        call.palette.SelectFieldRow(tarvo::duct::DuctPaletteField::Riser, choice);
        call.palette.m_strRiser = riserText;
        return;
    }
    route.LocatedRectangular = DuctCore_IsRoundShape(call.object) != 0 ? 0 : 1;
    (void)DuctCore_TakeOverPartAttrs(call.object, &call.palette, 1, &call.point);
    KxceComn_SetCurrentFromRoute(call.object);
    // A single-line route from a riser symbol draws in the palette's own line settings.
    if (kind == 5 && !call.palette.FieldChecked(tarvo::duct::DuctPaletteField::DoubleLine))
        (void)DuctCore_ApplyRouteProperties(&call.palette, kRouteLineFlags);
    // A fitting of the same part type and shape lends the route its own line style as well.
    std::wstring partType;
    call.palette.GetDuctTypeText(partType);
    if (partType == route.PartTypeText && route.LocatedRectangular == route.PaletteRectangular &&
        route.SectionStart == 0 && kind > 1 && kind != 5)
        (void)DuctCore_ApplyLinkLineStyle(call.object);
}

// A shown main dialog bar mirrors the palette's lists the route starts with; the palette's own
// text of its list 442 is kept as it was.
void CopyCombosToDialogBar(tarvo::duct::DuctPaletteModel& palette)
{
    palette.CopyChoicesToBar();
}

// A free start has no part to take sizes from: the fittings the route's first corners make
// (their preview and their records) are sized from the engine's current sizes, so the main,
// second and third ends take the palette's; the fourth end and the further values stay. Starts
// on a part leave the sizes their take-over set.
void TakeFittingSizesFromPalette(const tarvo::duct::DuctPaletteModel& palette)
{
    const DuctEngineState& engine = DuctEngine();
    const double diameter = NumberOf(palette.m_strSizeD);
    (void)DuctCore_SetRouteSizes(NumberOf(palette.m_strSizeW), NumberOf(palette.m_strSizeH),
                                 engine.portSizes.width2, engine.portSizes.height2,
                                 engine.routeSizeA, engine.routeSizeB);
    DuctCore_SetCurrentSize(diameter, 0);
    DuctCore_SetCurrentD2(diameter);
}

// Step 11: the start values and the hand-over to the continuation.
int CompleteStart(DuctRouteState& route, CDrag& drag, tarvo::duct::DuctPaletteModel& palette,
                  const host::Point3d& w)
{
    route.StartDiameter = route.LastDiameter = NumberOf(palette.m_strSizeD);
    route.StartWidth = route.LastWidth = NumberOf(palette.m_strSizeW);
    route.StartDepth = route.LastDepth = NumberOf(palette.m_strSizeH);
    // The commit carries the rows taken at the start into the route's parts.
    RouteCommitState& commit = DuctEngine().routeCommit;
    commit.routeAttrs = commit.transitionAttrs = RouteStartAttrRows();
    RemoveFirstRouteCallback();
    AppendRouteCallback(&DuctCore_ContinueRoute);
    drag.SetBasePoint(w);
    (void)host::SetVarPoint(L"LASTPOINT", w);
    (void)KxceComn_ShowPartAttributes(palette.m_strPartsTable, kRouteTableAttributes);
    return kTaken;
}

}  // namespace

int StartRoute(dragdata& data, host::ObjectIdList& routeObjects,
               tarvo::duct::DuctPaletteModel& palette, int accepted)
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

    PrepareSwitches(palette);
    HideRouteAttrPane();
    host::Point3d point = data.point;
    if (tarvo::duct::InSectionDrawing()) {
        point.y = std::round(point.y);
        palette.EnableControls(0, 5);
    }
    route.RouteStarted = 1;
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

    ClearLinkedObject();
    host::Point3d w = point;
    if (!located) {
        if (tarvo::duct::InSectionDrawing()) {
            host::Print(LoadText(res::kNoNewRouteInSection));
            return kTaken;
        }
        palette.EnableControls(0, 0);
        drag.RemoveAll(1);
        (void)DuctCore_MakeDragLine(point, point, &data, &palette);
        std::wstring height;
        DuctCore_GetCenterHeightText(height, &palette);
        route.CurrentHeight = NumberOf(height);
        TakeFittingSizesFromPalette(palette);
        return CompleteStart(route, drag, palette, w);
    }

    const host::ObjectId object = data.locate.ids.front();
    RouteStartCall call{data,         drag,   palette, route,
                        routeObjects, object, point,   tarvo::duct::InSectionDrawing()};
    route.StartObject = object;
    (void)DuctCore_TrimElbowConnectPoints(object);
    if (call.section) {
        bool goOn = false;
        const int section = TakeSectionStart(call, goOn);
        if (!goOn)
            return section;
        TakeSectionPlaneOffset(call);
    } else {
        TakePlanStart(call);
    }
    palette.m_nLevelChange = 0;
    route.RiseActive = route.RiseMode = 0;
    drag.RemoveAll(1);
    route.StartGroup = RuleComn_getGroupID(object, 2);
    if (!call.section)
        route.SectionStartPoint = point;
    const int kind = DuctCore_GetPartKindDetail(object);
    route.StartPartKind = DuctCore_GetPartKind(object);
    TakePaletteFromLocated(call, kind);
    if (call.section)
        TakeSectionLevelAndDirection(call);
    CopyCombosToDialogBar(palette);
    const int started = kind == kStraightPiece ? StartOnPiece(call, w) : StartOnKind(call, kind, w);
    if (started != kTaken)
        return started;
    routeObjects.push_back(object);
    drag.locateClear();
    if (const host::ObjectId group = RuleComn_getGroupID(routeObjects.back(), 2); !group.IsNull())
        palette.m_routeGroupIds.push_back(group);
    return CompleteStart(route, drag, palette, w);
}

}  // namespace tarvo::duct

int DuctCore_StartRoute(dragdata* drag, host::ObjectIdList& routeObjects,
                        tarvo::duct::DuctPaletteModel* palette, int accepted)
{
    if (drag == nullptr || palette == nullptr)
        return 1;
    return tarvo::duct::StartRoute(*drag, routeObjects, *palette, accepted);
}
