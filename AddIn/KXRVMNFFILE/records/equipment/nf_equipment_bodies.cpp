// Body builders of kinds 41 to 47 and the axis points of the views.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_bodies.h"

#include "AddIn/KXRVMNFFILE/records/equipment/nf_body_shapes.h"

#include <array>
#include <tuple>
#include <utility>

namespace {

using namespace kxrvmnf::body;

// -1 for the views seen from the other side (2, 4, 6).
double ViewSign(int view)
{
    // A number outside 1 to 6 also gets 1.0, so this does not validate the view; AxisPoints does
    // that in its own switch.
    return view == 2 || view == 4 || view == 6 ? -1.0 : 1.0;
}

// The section directions of the box bodies (kinds 42, 43 and the coil casing) by view 1-6.
constexpr std::array<std::pair<V, V>, 6> kBoxFrames{{
    {{1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, -1, 0}},
    {{0, 0, 1}, {1, 0, 0}},
    {{0, 0, -1}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, -1}},
    {{-1, 0, 0}, {0, 0, 1}},
}};

bool IsView(int view)
{
    // kBoxFrames is indexed with view - 1, so the callers test this first; without the test a view
    // of 0 would index far past the six entries.
    return view >= 1 && view <= 6;
}

// One bag of the filter bank at grid offset (mx, my).
NfShapePrimitive Bag(int view, double mx, double my, double d, double e, double f)
{
    // The pitch is the bag size plus 1 cm, which leaves a gap of 1 cm between neighbours. With d =
    // 59 the offsets -0.5 and 0.5 put the bag centres at -30 and 30, so the bags end at -0.5 and
    // 0.5.
    const double sx = mx * (d + 1.0);
    const double sy = my * (f + 1.0);
    switch (view) {
        case 1: return Box({sx, 0, sy}, {sx, e, sy}, {-1, 0, 0}, {0, 0, 1}, d, f);
        case 2: return Box({-sx, 0, sy}, {-sx, -e, sy}, {-1, 0, 0}, {0, 0, -1}, d, f);
        case 3: return Box({0, sy, sx}, {e, sy, sx}, {0, 0, -1}, {0, 1, 0}, d, f);
        case 4: return Box({0, sy, -sx}, {-e, sy, -sx}, {0, 0, 1}, {0, 1, 0}, d, f);
        case 5: return Box({sx, sy, 0}, {sx, sy, -e}, {-1, 0, 0}, {0, 1, 0}, d, f);
        case 6: return Box({-sx, sy, 0}, {-sx, sy, e}, {1, 0, 0}, {0, 1, 0}, d, f);
        // Without a usable view the grid offset is dropped: the bags coincide, but their number
        // and sizes stay as they were.
        default: return Box({}, {}, {}, {}, d, f);
    }
}

// The grid offsets of the bags by their number; none for a number the bank cannot be laid out in.
std::vector<std::pair<double, double>> BagOffsets(int count)
{
    // Only the product of rows and columns arrives here, so 2 by 3 and 3 by 2 both give the same
    // layout, two bags across and three high. The order of the offsets is the order of the
    // primitives in the body.
    switch (count) {
        case 1: return {{0, 0}};
        case 3: return {{0, 0}, {-1, 0}, {1, 0}};
        case 4: return {{-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}, {-0.5, -0.5}};
        case 6: return {{-0.5, 0}, {0.5, 0}, {0.5, -1}, {-0.5, -1}, {0.5, 1}, {-0.5, 1}};
        case 9:
            return {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}};
        default: return {};
    }
}

}  // namespace

namespace kxrvmnf {

// a and b are the two ends along the axis, c the offset across it and d the offset along the
// casing. Views 1 and 2 differ in the sign of all three coordinates, while views 3 to 6 keep d on
// y unsigned. For view 2 with a = 10, b = 2, c = 3, d = 4 the points are (-10, -3, -4) and (-2,
// -3, -4).
bool AxisPoints(int view, double a, double b, double c, double d, host::Point3d& first,
                host::Point3d& second)
{
    const double g = ViewSign(view);
    switch (view) {
        case 1:
        case 2:
            first = {g * a, g * c, g * d};
            second = {g * b, g * c, g * d};
            return true;
        case 3:
        case 4:
            first = {g * c, d, g * a};
            second = {g * c, d, g * b};
            return true;
        case 5:
        case 6:
            first = {g * a, d, -g * c};
            second = {g * b, d, -g * c};
            return true;
        default:
            return false;
    }
}

NfShapeList BuildKind41Body(const NfBodyInput& in)
{
    // Neither kind nor view is read here, so the caller has to choose this builder for kind 41
    // itself. A PM value that is absent reads as 0, which shrinks or shifts a row but keeps the
    // list at 18.
    auto pm = [&in](std::size_t n) { return in.Pm(n); };
    const V x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // A row takes its section sizes, length and position from its own run of PM values, starting
    // at PM03. With PM04 = 200 and PM05 = 300 the first cylinder runs from x = 30 back to x = 10.
    // Some positions are shared: PM21 serves rows 6 and 9, PM26 rows 7 and 8, and PM38 rows 10 to
    // 13, so a change to one of them moves several shapes.
    return {
        Cyl({pm(5), 0, 0}, {pm(5) - pm(4), 0, 0}, pm(3)),
        Cyl({pm(8), 0, 0}, {pm(8) - pm(7), 0, 0}, pm(6)),
        Cyl({pm(11), 0, 0}, {pm(11) - pm(10), 0, 0}, pm(9)),
        Box({0, pm(15), 0}, {0, pm(15), -pm(14)}, y, x, pm(12), pm(13)),
        Box({0, pm(19), 0}, {0, pm(19), -pm(18)}, y, x, pm(16), pm(17)),
        Box({0, pm(21), 0}, {0, 0, 0}, x, z, pm(20), pm(22)),
        Box({0, pm(26) + pm(24), pm(27)}, {0, pm(26), pm(27)}, x, z, pm(23), pm(25)),
        Box({0, pm(26), pm(31)}, {0, pm(26) - pm(29), pm(31)}, x, z, pm(28), pm(30)),
        Box({0, pm(21) + pm(33), pm(35)}, {0, pm(21), pm(35)}, x, z, pm(32), pm(34)),
        Cyl({0, pm(38) + pm(37), pm(39)}, {0, pm(38), pm(39)}, pm(36)),
        Cyl({-pm(41) / 2, pm(38), pm(42)}, {pm(41) / 2, pm(38), pm(42)}, pm(40)),
        Cyl({-pm(44) / 2, pm(38), pm(45)}, {pm(44) / 2, pm(38), pm(45)}, pm(43)),
        Box({pm(49), pm(38), pm(50)}, {pm(49) + pm(46), pm(38), pm(50)}, y, z, pm(47), pm(48)),
        Cyl({pm(53), pm(54) + pm(52), pm(55)}, {pm(53), pm(54), pm(55)}, pm(51)),
        Box({pm(59) - pm(56) / 2, pm(60) + pm(57), pm(61)}, {pm(59) - pm(56) / 2, pm(60), pm(61)},
            x, z, pm(58), pm(56)),
        Cyl({pm(64), pm(65) + pm(63), pm(66)}, {pm(64), pm(65), pm(66)}, pm(62)),
        Cyl({pm(69), pm(70) + pm(68), pm(71)}, {pm(69), pm(70), pm(71)}, pm(67)),
        Cyl({pm(74), pm(75) + pm(73), pm(76)}, {pm(74), pm(75), pm(76)}, pm(72)),
    };
}

NfShapeList BuildBoxBody(const NfBodyInput& in)
{
    if (in.kind != 42 && in.kind != 43)
        return {};
    const double c = in.Pm(3);
    // An unknown view still yields one box with its section sizes, so the number of primitives
    // does not depend on the view.
    if (!IsView(in.view))
        return {Box({}, {}, {}, {}, in.Pm(1), in.Pm(2))};
    // Views 3 to 6 share the same axis along +y and differ only in their section directions. For
    // view 3 with PM01 to PM03 = 500, 300, 200 the box runs 20 along y, with 50 along z and 30
    // along x.
    const P ends[6] = {{0, 0, c}, {0, 0, -c}, {0, c, 0}, {0, c, 0}, {0, c, 0}, {0, c, 0}};
    const auto& [first, second] = kBoxFrames[static_cast<std::size_t>(in.view - 1)];
    return {Box({}, ends[in.view - 1], first, second, in.Pm(1), in.Pm(2))};
}

NfShapeList BuildCylinderBody(const NfBodyInput& in)
{
    if (in.kind != 44)
        return {};
    const double a = in.Pm(1);
    P end;
    // The axis follows the direction that AxisPoints gives to its a and b: x for views 1, 2, 5 and
    // 6, z for views 3 and 4, reversed for the even views.
    switch (in.view) {
        case 1:
        case 5: end = {a, 0, 0}; break;
        case 2:
        case 6: end = {-a, 0, 0}; break;
        case 3: end = {0, 0, a}; break;
        case 4: end = {0, 0, -a}; break;
        default: break;
    }
    return {Cyl({}, end, in.Pm(2))};
}

int BagCount(const NfBodyInput& in)
{
    // The raw values are needed because these are counts: 2 rows read through Pm would be 0.2 and
    // round to 0. An absent value counts as 0, and BagOffsets then returns no bags.
    const int rows = static_cast<int>(in.RawPm(1) + 0.5);
    const int columns = static_cast<int>(in.RawPm(2) + 0.5);
    return rows * columns;
}

NfShapeList BuildBagFilterBody(const NfBodyInput& in)
{
    // Pm would return 0 for an absent value, so a short list has to be refused here or it would
    // produce boxes without size.
    if (in.kind != 45 || in.pm.size() < 5)
        return {};
    NfShapeList bags;
    for (const auto& [mx, my] : BagOffsets(BagCount(in)))
        bags.push_back(Bag(in.view, mx, my, in.Pm(3), in.Pm(4), in.Pm(5)));
    return bags;
}

NfShapeList BuildCoilBody(const NfBodyInput& in)
{
    auto pm = [&in](std::size_t n) { return in.Pm(n); };
    NfShapeList coil;
    P start, end;
    V first, second;
    // The casing is centred on the insertion point along its length, hence the halves; the pipe
    // positions PM11 to PM14 are shifted by the same half further down.
    const double half = pm(3) / 2;
    if (in.view == 1) {
        start = {0, 0, -half};
        end = {0, 0, half};
    } else if (in.view == 2) {
        start = {0, 0, half};
        end = {0, 0, -half};
    } else if (IsView(in.view)) {
        start = {0, -half, 0};
        end = {0, half, 0};
    }
    if (IsView(in.view))
        std::tie(first, second) = kBoxFrames[static_cast<std::size_t>(in.view - 1)];
    coil.push_back(Box(start, end, first, second, pm(2), pm(1)));

    // u is the casing face the pipes leave from. A pipe is made of an inner piece and an outer
    // one: with PM02 = 600, PM04 = 100 and PM05 = 20 the inner runs from 30 to 38 and the outer
    // from 38 to 40. The first four entries use PM05, the last four PM06.
    const double u = pm(2) / 2;
    struct Pipe { double a, b, c, d, size3; };
    const Pipe pipes[8] = {
        {pm(4) - pm(5) + u, u, pm(7) - pm(1) / 2, pm(11) - half, pm(15)},
        {pm(4) + u, pm(4) - pm(5) + u, pm(7) - pm(1) / 2, pm(11) - half, pm(16)},
        {pm(4) - pm(5) + u, u, pm(1) / 2 - pm(8), pm(12) - half, pm(15)},
        {pm(4) - pm(5) + u, pm(4) + u, pm(1) / 2 - pm(8), pm(12) - half, pm(16)},
        {pm(4) - pm(6) + u, u, pm(9) - pm(1) / 2, pm(13) - half, pm(17)},
        {pm(4) + u, pm(4) - pm(6) + u, pm(9) - pm(1) / 2, pm(13) - half, pm(18)},
        {pm(4) - pm(6) + u, u, pm(1) / 2 - pm(10), pm(14) - half, pm(17)},
        {pm(4) + u, pm(4) - pm(6) + u, pm(1) / 2 - pm(10), pm(14) - half, pm(18)},
    };
    for (const Pipe& pipe : pipes) {
        // For an unknown view AxisPoints leaves both points untouched, so the cylinders keep the
        // default points and the list still has nine entries.
        P from, to;
        (void)AxisPoints(in.view, pipe.a, pipe.b, pipe.c, pipe.d, from, to);
        coil.push_back(Cyl(from, to, pipe.size3));
    }
    return coil;
}

}  // namespace kxrvmnf
