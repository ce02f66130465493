// Shapes of the flexible-duct riser tees.
#include "tarvo/flexduct/kduct/kregen_riser_tee_points.h"

#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/plan/riser_fitting_shapes.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/geom/point_vector.h"

namespace tarvo::duct::flex {

namespace {

using host::Point3d;
using symbols::kHalfSquare;

// The square's side split into thirds: the side pieces of the rising rectangular tee end here.
constexpr double kThirdFromCentre = kHalfSquare - (kHalfSquare - (-kHalfSquare)) / 3.0;

}  // namespace

plan::PlanSymbolShape KRegenRiserDownTeeShape(bool rectangular, int upDown, double arm1Deg,
                                              double arm2Deg, double arm3Deg, double armLength)
{
    return plan::RiserTeeShape(false, rectangular, upDown, arm1Deg, arm2Deg, arm3Deg, armLength);
}

plan::PlanSymbolShape KRegenRiserUpTeeShape(bool rectangular, int upDown, double arm1Deg,
                                            double arm2Deg, double arm3Deg, double armLength)
{
    plan::PlanSymbolShape shape =
        plan::RiserTeeShape(true, rectangular, upDown, arm1Deg, arm2Deg, arm3Deg, armLength);
    if (!rectangular)
        return shape;
    const Point3d armEnd = symbols::Toward(Point3d(), arm3Deg, armLength);
    if (upDown != 0) {
        const auto [p1, p2, p3, p4] = symbols::TurnedCorners(kHalfSquare, kHalfSquare, arm1Deg);
        Point3d armStart;
        DuctCore_IntersectLineWithQuad(armStart, Point3d(), p1, p2, p3, p4, Point3d(), armEnd);
        shape.drawnLines = {
            {armStart, armEnd},
            {p1, p2},
            {p3, p4},
            {p1, tarvo::duct::TurnedPoint(-kHalfSquare, kThirdFromCentre, arm1Deg)},
            {p3, tarvo::duct::TurnedPoint(-kHalfSquare, -kThirdFromCentre, arm1Deg)},
            {p2, tarvo::duct::TurnedPoint(kHalfSquare, kThirdFromCentre, arm1Deg)},
            {p4, tarvo::duct::TurnedPoint(kHalfSquare, -kThirdFromCentre, arm1Deg)}};
    }
    // One arm only: the third connection point has no arm of its own and stays at the centre.
    shape.connectPoints = {Point3d(), armEnd, Point3d()};
    return shape;
}

}  // namespace tarvo::duct::flex
