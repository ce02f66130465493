// The route continuation's segment update: the rubber line follows the cursor, the line or the
// piece preview is shown, the route state takes the palette's shape, sizes and height, and the
// first update after the start moves the drag's base point to the route end (and "LASTPOINT").
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_preview.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/editor/sysvars.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvo::duct {
namespace {

struct PaletteSizes {
    int rectangular = 1;
    double width = 0.0;
    double depth = 0.0;
    double diameter = 0.0;
    double height = 0.0;
    int typeNumber = 0;
};

PaletteSizes ReadPaletteSizes(tarvo::duct::DuctPaletteModel* palette)
{
    PaletteSizes sizes;
    (void)DuctCore_GetPaletteSizes(palette, sizes.rectangular, sizes.width, sizes.depth,
                                   sizes.diameter, sizes.height, sizes.typeNumber);
    return sizes;
}

// The route takes the palette's shape, height and sizes as they are now.
void TakePaletteSizes(DuctRouteState& route, const PaletteSizes& sizes,
                      tarvo::duct::DuctPaletteModel* palette)
{
    route.RectangularShape = sizes.rectangular;
    route.CurrentHeight = sizes.height;
    if (sizes.rectangular != 0) {
        route.PieceWidth = sizes.width;
        route.PieceDepth = sizes.depth;
        route.PieceArea = sizes.width * sizes.depth;
    } else {
        route.PieceDiameter = sizes.diameter;
    }
    route.RiserChoice = palette->FieldRow(tarvo::duct::DuctPaletteField::Riser);
}

// The segment's start as the drawing mode of the palette wants it at the first update.
host::Point3d RouteEndPoint(const DuctRouteState& route, int drawMode,
                            const host::Point3d& reference)
{
    if (drawMode == 1)
        return route.EdgeLeftEnd;
    if (drawMode == 3)
        return route.EdgeRightEnd;
    return reference;
}

// Base point and start phase (the first updates after the start); true when the base point
// was moved to the segment's start.
bool MoveBasePoint(ContinueCall& call, DuctRouteState& route)
{
    tarvo::duct::DuctPaletteModel* palette = call.palette;
    route.PreviousDrawMode = palette->m_nReferenceSide;
    bool moved = false;
    // The drag's reference point is its base point: the route start puts it at the route's first
    // point and the drag moves it to every accepted point.
    const host::Point3d reference = call.dragObject->m_basePoint;
    if (route.StartPhase >= 0) {
        if (palette->m_nReferenceSide != 2) {
            palette->m_nReferenceSide = 2;
            call.dragObject->SetBasePoint(reference);
            (void)call.rubber->SetStart(reference);
            call.lineStart = reference;
            moved = true;
        }
    } else {
        const host::Point3d start = RouteEndPoint(route, palette->m_nReferenceSide, reference);
        call.dragObject->SetBasePoint(start);
        (void)host::SetVarPoint(L"LASTPOINT", start);
        (void)call.rubber->SetStart(start);
        call.lineStart = start;
    }
    route.LastFlexSuffix = route.FlexSuffix;
    route.LastMaterialText = route.MaterialText;
    route.LastDisplayFactor = route.DisplayFactor;
    route.LastSectionView = route.SectionStart;
    route.DragMode = palette->FieldRow(tarvo::duct::DuctPaletteField::ConnectShape);
    if (route.StartPhase <= 0)
        ++route.StartPhase;
    route.TwoStepTurn = 0;
    route.TwoStepTurnNext = 0;
    return moved;
}

// Heights and sizes of the route follow the palette once the route has pieces.
void FollowPaletteSizes(DuctRouteState& route, const PaletteSizes& sizes)
{
    if (sizes.rectangular == route.RectangularShape && sizes.height != route.CurrentHeight) {
        route.RiseDownward = sizes.height <= route.CurrentHeight ? 1 : 0;
        route.PreviousHeight = route.CurrentHeight;
        if (sizes.rectangular != 0) {
            route.RiseOffset = sizes.height - route.StartHeight -
                               (route.DepthChange != 0.0 ? route.DepthChange / 2.0 : 0.0);
            route.CurrentHeight = sizes.height;
        } else {
            route.RiseOffset = sizes.height - route.CurrentHeight;
            route.CurrentHeight = static_cast<double>(static_cast<long long>(sizes.height));
        }
        route.UpperOffset = -(route.PieceDepth / 2.0 + route.StartHeight - route.CurrentHeight);
        route.LowerOffset = -(route.StartHeight - (route.PieceDepth / 2.0 + route.CurrentHeight));
    }
    if (sizes.rectangular != 0) {
        if (sizes.width != route.PieceWidth)
            route.PieceWidth = sizes.width;
        if (sizes.depth != route.PieceDepth) {
            route.DepthChange = route.LastDepth - sizes.depth;
            route.PieceDepth = sizes.depth;
        }
        route.PieceArea = sizes.width * sizes.depth;
    } else if (sizes.diameter != route.PieceDiameter) {
        route.PieceDiameter = sizes.diameter;
    }
    route.RectangularShape = sizes.rectangular;
    if (sizes.typeNumber != route.TypeNumber) {
        route.PreviousTypeNumber = route.TypeNumber;
        route.TypeNumber = sizes.typeNumber;
    }
}

// The riser list (403) while the route has pieces: its item 1 is a riser of this segment (and,
// on the lone equipment the route started at, the start of an equipment riser); item 2 asks
// for a two-step offset into equipment at another height.
void TakeRiserChoice(DuctRouteState& route, const ContinueCall& call)
{
    const int selection = call.palette->FieldRow(tarvo::duct::DuctPaletteField::Riser);
    route.RiserFlag = selection == 2 ? 2 : 0;
    route.RiserChoice = selection == 1 ? 1 : 0;
    if (selection != 1)
        route.EquipmentRiserStart = 0;
    else if (call.pieces->size() == 1 && DuctCore_GetPartKind(call.pieces->front()) == 0)
        route.EquipmentRiserStart = 1;
}

// The palette's rise mode (its "45°UP" 1, "45°DOWN" 2 buttons; 3 and 4 further modes) becomes
// the route's two-step offset when the segment leaves a straight piece. An offset under way
// turns round when the palette's centre height went the other way from the rise start height.
void FollowPaletteRiseMode(DuctRouteState& route, tarvo::duct::DuctPaletteModel* palette,
                           host::ObjectId last)
{
    if (route.RiseMode == 1 || route.RiseMode == 2) {
        std::wstring centreText;
        DuctCore_GetCenterHeightText(centreText, palette);
        const double centre = host::WtoF(centreText);
        const double riseStart = host::WtoF(palette->m_strRiseHeight);
        if (route.RiseMode == 1 && centre < riseStart)
            palette->m_nLevelChange = 2;
        else if (route.RiseMode == 2 && centre > riseStart)
            palette->m_nLevelChange = 1;
    }
    const int mode = palette->m_nLevelChange;
    if (DuctCore_GetPartKind(last) != 1 || mode == route.RiseMode)
        return;
    // A palette without a rise has no offset to take: two steps with no direction would
    // raise the route.
    route.RiseActive = mode == 3 || mode == 4 ? 1 : mode > 4 || mode <= 0 ? 0 : 2;
    route.RiseMode = mode;
}

// The first preview entity is a symbol block: its part name begins "RB".
bool FirstPreviewIsSymbol(const CDrag& drag)
{
    if (drag.Length() == 0)
        return false;
    const host::Entity* first = drag.At(0);
    std::array<wchar_t, 1024> name{};
    if (first == nullptr || KxComn_GetEntityByBlockName(first, name.data()) != 0)
        return false;
    return std::wstring_view(name.data()).starts_with(L"RB");
}

}  // namespace

int SegmentContinuationCase(int partKind, bool rise3d, bool shapeChanged, bool loneStartSymbol)
{
    if (!rise3d)
        return partKind;
    return shapeChanged && !loneStartSymbol ? 1 : -1;
}

int UpdateSegment(ContinueCall& call)
{
    DuctRouteState& route = DuctEngine().route;
    if (call.sectionDrawing)
        call.palette->EnableControls(0, 4);
    (void)call.rubber->SetEnd(call.drag->point);
    (void)DuctCore_ResetSymbolLength();
    DuctCore_SetDragPieceVisibility(call.dragObject, call.palette->IsToolCheckOn());

    const PaletteSizes sizes = ReadPaletteSizes(call.palette);
    if (call.pieces->empty()) {
        TakePaletteSizes(route, sizes, call.palette);
        (void)DuctCore_UpdateDragSegment(call.drag, call.palette, call.rubber, *call.pieces);
        return 0;
    }
    const host::ObjectId last = call.pieces->back();
    if (!FirstPreviewIsSymbol(*call.dragObject) && DuctCore_GetPartKind(last) != 0) {
        TakePaletteSizes(route, sizes, call.palette);
        return 0;
    }
    FollowPaletteRiseMode(route, call.palette, last);
    TakeRiserChoice(route, call);
    route.LineModeSwitch = call.palette->IsToolCheckOn();
    const bool baseMoved = MoveBasePoint(call, route);
    const bool shapeChanged = sizes.rectangular != route.RectangularShape;
    FollowPaletteSizes(route, sizes);
    // A route that follows a 3D rise takes the palette's values; it gets a junction preview
    // only for a changed shape, without the level offsets.
    const bool rise3d = HasRotate3DData(last) == 0 || (call.dragObject->GetDrawMode() & 2) != 0;
    const bool loneStartSymbol =
        call.pieces->size() == 1 && DuctCore_GetPartKind(call.pieces->front()) == 5;
    if (rise3d && shapeChanged) {
        route.UpperOffset = 0.0;
        route.LowerOffset = 0.0;
    }
    const int continuationCase = SegmentContinuationCase(
        route.DetailKindMode != 0 ? DuctCore_GetPartKindDetail(last) : DuctCore_GetPartKind(last),
        rise3d, shapeChanged, loneStartSymbol);
    DrawSegmentPreview(call, baseMoved, continuationCase);
    DuctCore_SetDragPieceVisibility(call.dragObject, call.palette->IsToolCheckOn());
    // The segment line and the piece preview then follow the cursor from the drag's base point
    // (the route end this update took), aligned to the palette's drawing mode.
    (void)DuctCore_UpdateDragSegment(call.drag, call.palette, call.rubber, *call.pieces);
    return 0;
}

}  // namespace tarvo::duct
