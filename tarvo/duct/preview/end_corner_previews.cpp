// The route-end and corner compositions of the duct drag's preview: riser, slope and reducer
// ends, the 45-degree corner and the 90-degree rise or drop.
#include "tarvo/duct/preview/end_corner_previews.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/preview/level_piece_steps.h"
#include "tarvo/duct/preview/placement_steps.h"
#include "tarvo/duct/preview/route_point_symbols.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <utility>

namespace tarvo::duct {

namespace {

// The direction from the route point to the direction point, rounded to three decimals.
double RoundedDirection(const host::Point3d& routePoint, const host::Point3d& directionPoint)
{
    return DuctCore_Round3(DirectionFrom(routePoint, directionPoint));
}

// The stand end's and the reducer end's branch table: a riser seen as a tee of legs 180, 270, 0.
void AskRiserBranchTable(PieceTableNames* names, int shape, int branchForm, int riserOption)
{
    if (std::wstring* name = SlotName(names, 0))
        (void)DuctCore_GetBranchTableName(shape, branchForm, 0, riserOption, 180.0, 270.0, 0.0,
                                          name);
}

// The straight piece and the reducer symbol behind a route-end symbol: slot 1 the piece from Q,
// the point at the distance of referencePoint from the route point along the direction, for half
// the reducer length + 100 (slot 3 its double-line line); slot 2 the reducer symbol at its end.
void AddPieceAndReducer(PreviewSlots& slots, int shape, int branchForm, int whisker,
                        const host::Point3d& routePoint, double directionDeg,
                        const host::Point3d& referencePoint, int narrowingFlag,
                        EndPreviewPoints& points, int doubleLine, int hopperOption)
{
    const host::Point3d start =
        PointAlong(routePoint, PlanDistance(routePoint, referencePoint), directionDeg);
    double reducerLength = 0.0;
    (void)DuctCore_CalcReducerLength(shape, 0, reducerLength, nullptr);
    const double pieceLength = reducerLength * 0.5 + 100.0;
    const int mode = doubleLine != 0 ? 1 : 0;
    double endX = 0.0;
    double endY = 0.0;
    host::Point3d end;
    (void)DuctCore_DrawFittingEdge(slots[1], slots[3], shape, mode, endX, endY, pieceLength,
                                   directionDeg, start, points.pieceStart, points.pieceEnd, start,
                                   end, 0);
    DuctCore_SetRouteAttrKind(3);
    std::unique_ptr<host::BlockReference> hopper;
    (void)DuctCore_MakeHopperSymbol(hopper, shape, branchForm, whisker, narrowingFlag, end,
                                    directionDeg, points.hopper1, points.hopper2, mode,
                                    hopperOption, 0, 0);
    slots[2] = std::move(hopper);
}

// W1 >= H1 of the current fitting sizes: the flag the stand and reducer ends give the reducer.
int WideFlag()
{
    const FittingSizeSet& sizes = CurrentFittingSizes();
    return sizes.widthA >= sizes.heightA ? 1 : 0;
}

}  // namespace

}  // namespace tarvo::duct

using tarvo::duct::EndPreviewPoints;
using tarvo::duct::PieceTableNames;
using tarvo::duct::PreviewSlots;

int DuctCore_MakeStandEndPreview(PreviewSlots& slots, double& length, int shape, int branchForm,
                                 int whisker, int upDown, const host::Point3d& routePoint,
                                 const host::Point3d& directionPoint, EndPreviewPoints& points,
                                 int doubleLine, int material, int riserOption, int hopperOption,
                                 PieceTableNames* names)
{
    using namespace tarvo::duct;
    const double directionDeg = StartComposer(slots, length, routePoint, directionPoint);
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> riser;
    (void)DuctCore_MakeRiserSymbol(riser, shape, 0, branchForm, whisker, upDown, directionDeg,
                                   routePoint, points.symbol[0], points.symbol[1],
                                   points.symbol[2], doubleLine, material, riserOption);
    slots[0] = std::move(riser);
    AskRiserBranchTable(names, shape, branchForm, riserOption);
    // The riser's third point comes back in drawing coordinates, so the piece starts at the
    // symbol whatever the route point.
    AddPieceAndReducer(slots, shape, branchForm, whisker, routePoint, directionDeg,
                       points.symbol[2], WideFlag(), points, doubleLine, hopperOption);
    AskReducerTableFor(names, 2, shape);
    return 0;
}

int DuctCore_MakeSlopeEndPreview(PreviewSlots& slots, double& length, int shape, int branchForm,
                                 int whisker, int upDown, const host::Point3d& routePoint,
                                 const host::Point3d& directionPoint, EndPreviewPoints& points,
                                 int doubleLine, int material, int hopperOption,
                                 PieceTableNames* names)
{
    using namespace tarvo::duct;
    const double directionDeg = StartComposer(slots, length, routePoint, directionPoint);
    std::unique_ptr<host::BlockReference> slope;
    (void)DuctCore_MakeSlopeSymbol(slope, shape, 0, branchForm, whisker, upDown, directionDeg,
                                   routePoint, points.symbol[0], points.symbol[1], doubleLine,
                                   material);
    slots[0] = std::move(slope);
    AskElbowTableFor(names, 0, shape, 180.0, 270.0, material);
    if (shape != 0)
        return 0;
    // A round slope: the piece starts at the end of the slope's leg; the reducer narrows when
    // the next diameter is the larger.
    const FittingSizeSet& sizes = CurrentFittingSizes();
    AddPieceAndReducer(slots, 0, branchForm, whisker, routePoint, directionDeg, points.symbol[1],
                       sizes.diameterB > sizes.diameterA ? 1 : 0, points, doubleLine,
                       hopperOption);
    AskReducerTableFor(names, 2, 0);
    return 0;
}

int DuctCore_MakeReducerEndPreview(PreviewSlots& slots, double& length, int shape, int branchForm,
                                   int whisker, const host::Point3d& routePoint,
                                   const host::Point3d& directionPoint, EndPreviewPoints& points,
                                   int doubleLine, int riserOption, int hopperOption,
                                   PieceTableNames* names)
{
    using namespace tarvo::duct;
    const double directionDeg = StartComposer(slots, length, routePoint, directionPoint);
    DuctCore_SetRouteAttrKind(0);
    AskRiserBranchTable(names, shape, branchForm, riserOption);
    const host::Point3d reference = points.symbol[2];
    AddPieceAndReducer(slots, shape, branchForm, whisker, routePoint, directionDeg, reference,
                       WideFlag(), points, doubleLine, hopperOption);
    AskReducerTableFor(names, 2, shape);
    return 0;
}

int DuctCore_Make45CornerPreview(PreviewSlots& slots, int shape, int branchForm, int whisker,
                                 int upDown, int swingNo, const host::Point3d& routePoint,
                                 const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                                 EndPreviewPoints& points, int doubleLine, int material,
                                 int swhType, PieceTableNames* names)
{
    using namespace tarvo::duct;
    ClearPreviewSlots(slots);
    const double first = RoundedDirection(routePoint, legPoint1);
    const double second = RoundedDirection(routePoint, legPoint2);
    std::unique_ptr<host::BlockReference> elbow;
    (void)DuctCore_MakeRB45LSymbol(elbow, shape, 0, branchForm, whisker, upDown, swingNo, first,
                                   second, routePoint, routePoint, points.symbol[0],
                                   points.symbol[1], doubleLine, material, swhType);
    slots[0] = std::move(elbow);
    AskElbowTableFor(names, 0, shape, 180.0, 315.0, 0);
    return 0;
}

int DuctCore_Make90RiseDropPreview(PreviewSlots& slots, double& length, int shape,
                                   int branchForm, int whisker, int order,
                                   const host::Point3d& legPoint1,
                                   const host::Point3d& routePoint,
                                   const host::Point3d& legPoint2, EndPreviewPoints& points,
                                   int drawingMode, int material, int noScale,
                                   PieceTableNames* names)
{
    using namespace tarvo::duct;
    ClearPreviewSlots(slots);
    length = 0.0;
    double first = RoundedDirection(routePoint, legPoint1);
    double second = RoundedDirection(routePoint, legPoint2);
    if (order == 0)
        std::swap(first, second);
    DuctCore_SetRouteAttrKind(0);
    // Only the corner's elbow is shown: the reducer and the two 45-degree pieces the corner
    // symbols make beside it go at once, with the definitions nothing else uses.
    MakeCornerElbowOnly(slots[0], shape, branchForm, whisker, legPoint1, routePoint, legPoint2,
                        points.symbol[0], points.symbol[1], drawingMode, material);
    AskElbowTableFor(names, 0, shape, 180.0, 270.0, 0);

    std::unique_ptr<host::BlockReference> drop;
    std::unique_ptr<host::BlockReference> rise;
    const auto makeDrop = [&] {
        (void)DuctCore_MakeRB90LDSymbol(drop, shape, 0, branchForm, whisker, 0, first, routePoint,
                                        points.symbol[0], points.symbol[1], noScale);
    };
    const auto makeRise = [&] {
        (void)DuctCore_MakeRB90LUSymbol(rise, shape, 0, branchForm, whisker, 0, second,
                                        routePoint, points.symbol[0], points.symbol[1], noScale);
    };
    if (order != 0) {
        makeDrop();
        slots[1] = std::move(drop);
        AskElbowTableFor(names, 1, shape, 180.0, 270.0, 0);
        makeRise();
        slots[2] = std::move(rise);
    } else {
        makeRise();
        slots[1] = std::move(rise);
        AskElbowTableFor(names, 1, shape, 180.0, 270.0, 0);
        makeDrop();
        slots[2] = std::move(drop);
    }
    AskElbowTableFor(names, 2, shape, 180.0, 270.0, 0);
    return 0;
}
