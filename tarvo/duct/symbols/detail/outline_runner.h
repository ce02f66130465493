// The steps every fitting outline routine shares: origin, geometry routine, drawing of its groups,
// arm ends from the connection points, rotation, and the single-line fall-back when the geometry
// gives no groups. Only the outline routines include this.
#pragma once

#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/shape_groups_drawing.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::duct::outline {

// Which connection points fill which arm ends: end i takes point pointOf[i] (0-based) when the
// drawing marked at least needed points (and that one); turned: the ends are turned about the
// origin by the rotation.
struct ArmLayout {
    std::size_t needed = 2;
    std::array<std::size_t, 4> pointOf{0, 1, 2, 3};
    bool turned = false;
};

// The first two points into the first two arm ends, not turned.
inline constexpr ArmLayout kTwoEndsKept{};

// The kept codes whose tees turn by the override angle during the continued height change (the
// collared LJD461 as well where withCollar).
inline bool TurnsByOverride(const std::wstring& code, bool withCollar)
{
    return DuctEngine().continuedChange &&
           (code == L"LJD140" || code == L"LJD14A" || (withCollar && code == L"LJD461"));
}

// direction + 180 when flip, below 360 once.
inline double DirectionTurn(double directionDeg, bool flip)
{
    return kxcomn::OnceBelowFullTurn(flip ? directionDeg + 180.0 : directionDeg);
}

// What running an outline came to: the routine's result and whether groups were drawn.
struct OutlineRun {
    int result = 0;
    bool drawn = false;
};

// calc(FittingGeometry&) asks the geometry routine; rotation(const FittingGeometry&) gives the
// rotation once the groups are drawn; fallback() draws the single-line symbol.
template <class Calc, class Rotation, class Fallback>
OutlineRun RunOutline(host::BlockRecord& record, std::array<host::Point3d*, 4> ends,
                      const ArmLayout& layout, double& rotationDeg, Calc calc, Rotation rotation,
                      Fallback fallback)
{
    (void)record.SetOrigin(host::Point3d(0.0, 0.0, 0.0));
    FittingGeometry geometry;
    GeometryGroupsGuard freeGroups(geometry);
    calc(geometry);
    if (geometry.groups == nullptr) {
        rotationDeg = 0.0;
        return {fallback(), false};
    }
    std::vector<host::Point3d> points;
    const int result = DuctCore_DrawShapeGroups(record, geometry.groups, &points);
    if (points.size() >= layout.needed)
        for (std::size_t i = 0; i < ends.size(); ++i)
            if (ends[i] != nullptr && layout.pointOf[i] < points.size())
                *ends[i] = points[layout.pointOf[i]];
    rotationDeg = rotation(geometry);
    if (layout.turned && rotationDeg != 0.0)
        for (host::Point3d* end : ends)
            if (end != nullptr)
                (void)RootComn_2PointRotation(host::Point3d(0.0, 0.0, 0.0), *end, rotationDeg);
    return {result, true};
}

}  // namespace tarvo::duct::outline
