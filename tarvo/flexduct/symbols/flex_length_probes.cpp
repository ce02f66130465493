// Length probes of the flexible-duct tee and reducer.
#include "tarvo/flexduct/symbols/flex_length_probes.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tarvo::duct::FittingSizeRecord;

// The fall-back lengths: a tee's arm and the height of the hopper symbol's triangle.
constexpr double kTeeFallback = 200.0;
constexpr double kReducerFallback = 138.564064606;
// Marks a mode that is not probed; a shape that was drawn but has too few connection points gives
// 0 instead.
constexpr double kNoShape = -1.0;

// Null means the engine's own dispatch draws. The setting holds for later probes until it is set
// again.
KDuctProbeShapeDrawer g_drawer = nullptr;

bool ProbedMode(int mode)
{
    return mode == 0 || mode == 3;
}

// Draws the shape, collects its connection points and frees the groups; false when it is not
// drawn.
bool DrawAndCollect(const std::wstring& code, int representation, FittingSizeRecord& record,
                    std::vector<host::Point3d>& points)
{
    KXGroup* groups = nullptr;
    const int drawn = g_drawer != nullptr
                          ? g_drawer(code, representation, record, groups)
                          : KDuctCore_DrawFittingShape(code, representation, record, groups);
    // Emptied before the result is tested, so a failed drawing cannot leave older points with the
    // caller.
    points.clear();
    if (drawn == 0)
        (void)DuctCore_GetGroupConnectPoints(groups, points);
    // Runs after the points have been read from the groups, and on failure too, so a partly built
    // drawing is released as well.
    KXFreeGroupAll(&groups);
    return drawn == 0;
}

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The branch length of a split tee: at least 200.
double TeeBranchLength(double w2, double h2, double h1, double w1)
{
    // The width w2 is scaled by the share of h1 x w1 in both areas. With w2 1000, h2 400, h1 400
    // and w1 800 this is 1000 x 320000 / 720000, about 444; smaller results are raised to 200, and
    // a zero divisor gives 200 directly.
    const double divisor = w2 * h2 + h1 * w1;
    if (divisor == 0.0)
        return 200.0;
    return std::max(200.0, w2 * h1 * w1 / divisor);
}

// The branch position: the smallest multiple of 300, at least 300, not below reach.
double TeeBranchPosition(double reach)
{
    // A reach of 750 gives 900, 600 stays 600 and 0 gives 300.
    return std::max(300.0, std::ceil(reach / 300.0) * 300.0);
}

// The connection points of the shape the fillers' calculator makes for the call; false when it
// makes none. The group is freed.
bool CalculatedPoints(KDuctShapeCall& call, std::vector<host::Point3d>& points)
{
    // The calculator reports through call itself: success tells whether groups holds a shape. The
    // points must be collected before the groups are freed.
    KDuctCore_CalcFillShape(call);
    const bool made = call.success != 0;
    points.clear();
    if (made)
        (void)DuctCore_GetGroupConnectPoints(call.groups, points);
    KXFreeGroupAll(&call.groups);
    return made;
}

// Stands in for a length when the calculator makes no tee or incline elbow.
double SymbolFallback()
{
    const auto& state = tarvo::duct::flex::KDuctEngine();
    return state.symbolScale * state.symbolLength;
}

}  // namespace

int KDuctCore_GetTeeInnerLength(int rectangular, int material, double& length)
{
    KDuctShapeCall call;
    call.kind = KDuctFillKind::Tee;
    call.rect = rectangular;
    call.d[0] = 0.0, call.d[1] = 180.0, call.d[2] = 90.0;
    // The tee takes the material in values[1], while the incline elbow below takes it in
    // values[0].
    call.values[1] = material;
    std::vector<host::Point3d> points;
    if (!CalculatedPoints(call, points)) {
        length = SymbolFallback();
        return 0;
    }
    // The starting value also caps the result at 10000.
    double shortest = 10000.0;
    for (const host::Point3d& p : points)
        shortest = std::min(shortest, Distance(host::Point3d(), p));
    // Without this test a tee that has no points would return the starting value of 10000.
    length = points.empty() ? 0.0 : shortest;
    return 0;
}

int KDuctCore_GetInclineElbowLength(int rectangular, int material, double& length)
{
    KDuctShapeCall call;
    call.kind = KDuctFillKind::InclineElbow;
    call.rect = rectangular;
    call.values[0] = material;
    std::vector<host::Point3d> points;
    if (!CalculatedPoints(call, points)) {
        length = SymbolFallback();
        return 0;
    }
    // Starting from 0 gives the result for a shape without points, so no separate test is needed.
    double longest = 0.0;
    for (const host::Point3d& p : points)
        longest = std::max(longest, Distance(host::Point3d(), p));
    length = longest;
    return 0;
}

void KDuctCore_SetProbeShapeDrawer(KDuctProbeShapeDrawer drawer)
{
    g_drawer = drawer;
}

int KDuctCore_ProbeTeeLength(int rectangular, int branch, int mode, double& length)
{
    // Tested before anything is drawn, so an unprobed mode costs nothing and does not reach the
    // drawer.
    if (!ProbedMode(mode)) {
        length = kNoShape;
        return 0;
    }
    const auto& state = tarvo::duct::flex::KDuctEngine();
    // Suffix 1 is the engine's shown size and suffix 2 its current size; the records below depend
    // on this order.
    const double w1 = state.shown.width, h1 = state.shown.height, d1 = state.shown.diameter;
    const double w2 = state.current.width, h2 = state.current.height, d2 = state.current.diameter;
    FittingSizeRecord record{};
    std::wstring code;
    if (rectangular == 0) {
        code = L"LJD440";
        record[0] = d2, record[1] = d1, record[5] = 25, record[6] = 25, record[7] = 90,
        record[8] = d2;
    } else if (branch == 0) {
        code = L"LJD141";
        record[0] = w2, record[1] = h2, record[2] = w1, record[3] = h1, record[7] = w1 + 150,
        record[8] = h2, record[11] = 150, record[12] = 25;
    } else {
        code = L"LJD140";
        // For the sizes 1000 x 400 and 800 x 400, b is about 444, the reach is 444 + 400 + 50 =
        // 894 and the branch position becomes 900.
        const double b = TeeBranchLength(w2, h2, h1, w1);
        record[0] = w2, record[1] = h2, record[2] = h1, record[3] = w1, record[4] = w2,
        record[5] = h2, record[6] = -99999, record[8] = TeeBranchPosition(b + h1 + 50.0),
        record[11] = 90, record[12] = b - 25;
        for (int i = 13; i <= 18; ++i)
            record[i] = 25;
    }
    std::vector<host::Point3d> points;
    if (!DrawAndCollect(code, 3, record, points))
        length = state.symbolScale * kTeeFallback;
    else
        length = points.size() < 2 ? 0.0 : Distance(host::Point3d(), points[1]);
    return 0;
}

int KDuctCore_ProbeReducerLength(int rectangular, int mode, double& length)
{
    const auto& state = tarvo::duct::flex::KDuctEngine();
    const double fallback = state.symbolScale * kReducerFallback;
    FittingSizeRecord record{};
    std::wstring code;
    if (rectangular != 0) {
        if (!ProbedMode(mode)) {
            length = kNoShape;
            return 0;
        }
        // Width alone decides, and equal widths count the current size as the narrow one. Each
        // height travels with its width, so the narrow side may be the taller one.
        const bool firstNarrower = state.shown.width < state.current.width;
        const auto& narrow = firstNarrower ? state.shown : state.current;
        const auto& wide = firstNarrower ? state.current : state.shown;
        record[0] = narrow.width, record[1] = narrow.height, record[2] = wide.width,
        record[3] = wide.height, record[5] = 450, record[6] = 25, record[7] = 25, record[9] = 25,
        record[10] = 25;
        code = L"LJD110";
    } else {
        const double d1 = state.shown.diameter, d2 = state.current.diameter;
        // Equal diameters need no reducer. This test comes before the mode test, so they give the
        // fall-back length even in a mode that is not probed.
        if (d1 == d2) {
            length = fallback;
            return 0;
        }
        if (!ProbedMode(mode)) {
            length = kNoShape;
            return 0;
        }
        const double larger = std::max(d1, d2), smaller = std::min(d1, d2);
        // The limits belong to the lower step: 125 gives 75, 300 gives 95 and anything above 300
        // gives 115.
        const double collar = larger <= 125 ? 75.0 : larger <= 300 ? 95.0 : 115.0;
        // From 300 to 200 the collar is 95 and the total length 100 x 1.4 + 95 = 235.
        record[0] = larger, record[1] = smaller, record[2] = collar,
        record[7] = (larger - smaller) * 1.4 + collar;
        code = L"LJD410";
    }
    std::vector<host::Point3d> points;
    if (!DrawAndCollect(code, 1, record, points))
        length = fallback;
    else
        length = points.size() < 2 ? 0.0 : Distance(points[0], points[1]);
    return 0;
}

int KDuctCore_CalcReducerLength(int rectangular, int mode, double& length)
{
    return KDuctCore_ProbeReducerLength(rectangular, mode, length);
}
