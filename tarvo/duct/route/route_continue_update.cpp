// The route continuation's segment update: the rubber line follows the cursor, the line or the
// piece preview is shown, the route state takes the palette's shape, sizes and height, and the
// first update after the start moves the drag's base point to the route end (and "LASTPOINT").
#include "tarvo/duct/route/route_continue_steps.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_palette_readouts.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/db/entities/line.h"
#include "host/editor/sysvars.h"

#include <string>

namespace tarvo::duct {
namespace {

namespace ids = duct_view;
namespace ctl = controls;

struct PaletteSizes {
    int rectangular = 1;
    double width = 0.0;
    double depth = 0.0;
    double diameter = 0.0;
    double height = 0.0;
    int typeNumber = 0;
};

PaletteSizes ReadPaletteSizes(CDuctView* palette)
{
    PaletteSizes sizes;
    (void)DuctCore_GetPaletteSizes(palette, sizes.rectangular, sizes.width, sizes.depth,
                                   sizes.diameter, sizes.height, sizes.typeNumber);
    return sizes;
}

// The route takes the palette's shape, height and sizes as they are now.
void TakePaletteSizes(DuctRouteState& route, const PaletteSizes& sizes, CDuctView* palette)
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
    route.RiserChoice = ctl::Selection(palette->Item(ids::kRiserList));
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

// Base point and start phase (the first updates after the start).
void MoveBasePoint(ContinueCall& call, DuctRouteState& route)
{
    CDuctView* palette = call.palette;
    route.PreviousDrawMode = palette->m_nReferenceSide;
    if (route.StartPhase >= 0) {
        if (palette->m_nReferenceSide != 2) {
            palette->m_nReferenceSide = 2;
            call.dragObject->SetBasePoint(call.lineStart);
            (void)call.rubber->SetStart(call.lineStart);
        }
    } else {
        const host::Point3d start =
            RouteEndPoint(route, palette->m_nReferenceSide, call.lineStart);
        call.dragObject->SetBasePoint(start);
        (void)host::SetVarPoint(L"LASTPOINT", start);
        (void)call.rubber->SetStart(start);
        call.lineStart = start;
    }
    route.LastFlexSuffix = route.FlexSuffix;
    route.LastMaterialText = route.MaterialText;
    route.LastDisplayFactor = route.DisplayFactor;
    route.LastSectionView = route.SectionStart;
    route.DragMode = ctl::Selection(palette->Item(ids::kConnectShapeList));
    if (route.StartPhase <= 0)
        ++route.StartPhase;
    route.TwoStepTurn = 0;
    route.TwoStepTurnNext = 0;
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

bool FirstPreviewIsSymbol(const CDrag& drag)
{
    std::wstring text;
    if (drag.Length() == 0 || drag.At(0, nullptr, &text) == nullptr)
        return false;
    return text.rfind(L"RB", 0) == 0;
}

}  // namespace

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
        return 0;
    }
    const host::ObjectId last = call.pieces->back();
    if (!FirstPreviewIsSymbol(*call.dragObject) && DuctCore_GetPartKind(last) != 0) {
        TakePaletteSizes(route, sizes, call.palette);
        return 0;
    }
    route.LineModeSwitch = call.palette->IsToolCheckOn();
    MoveBasePoint(call, route);
    FollowPaletteSizes(route, sizes);
    return 0;
}

}  // namespace tarvo::duct
