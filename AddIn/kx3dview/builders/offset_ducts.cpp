// The offset ducts along x (TaikoDuct: one arc or line per wall; SDuct: arc, tangent, arc):
// four corner lines of the section, rows (low y, low z), (high y, low z), (high y, high z),
// (low y, high z), sampled every DuctDelta and at the outlet, closed in M.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/mesh_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace kx3d {

namespace {

// One direction of the offset: the inlet and outlet sizes, the length and the gap of the outlet
// centre from the inlet centre.
struct OffsetDirection {
    double in = 0, out = 0, length = 0, gap = 0;
    double lowEnd() const { return in / 2 + gap - out / 2; }
    double highEnd() const { return in / 2 + gap + out / 2; }
};

// A wall's coordinate at x; none where it has no answer.
using WallFunction = std::function<std::optional<double>(double)>;

struct WallPair {
    WallFunction low, high;
};

std::optional<double> WallRoot(double value)
{
    if (!(value >= 0))
        return std::nullopt;
    return std::sqrt(value);
}

WallFunction StraightOffsetWall(double from, double to, double length)
{
    return [=](double x) -> std::optional<double> { return from + (to - from) * x / length; };
}

// The arc through the wall's ends tangent to the run at one of them: m = (k^2 + L^2) / (2k).
std::optional<double> ArcRadius(double k, double length)
{
    if (k == 0)
        return std::nullopt;
    return (k * k + length * length) / (2 * k);
}

// The side of its centre a wall's arc lies on: the formulas' square roots are written for a
// positive radius m, and a negative k (an outlet offset against the gap) gives a negative one.
double ArcSide(double m)
{
    return m < 0 ? -1.0 : 1.0;
}

std::optional<WallPair> TaikoWalls(const OffsetDirection& d)
{
    const double l = d.length;
    if (d.gap == 0)
        return WallPair{StraightOffsetWall(0, d.lowEnd(), l),
                        StraightOffsetWall(d.in, d.highEnd(), l)};
    if (d.gap > 0) {
        const double kLow = (d.in - d.out) / 2 + d.gap, kHigh = (d.out - d.in) / 2 + d.gap;
        const auto mLow = ArcRadius(kLow, l), mHigh = ArcRadius(kHigh, l);
        if (!mLow || !mHigh)
            return std::nullopt;
        // Low wall tangent to the run at the inlet, high wall at the outlet.
        return WallPair{[m = *mLow](double x) -> std::optional<double> {
                            const auto root = WallRoot(m * m - x * x);
                            return root ? std::optional(m - ArcSide(m) * *root) : std::nullopt;
                        },
                        [m = *mHigh, k = kHigh, in = d.in, l](double x) -> std::optional<double> {
                            const auto root = WallRoot(m * m - (x - l) * (x - l));
                            return root ? std::optional(ArcSide(m) * *root + k + in - m)
                                        : std::nullopt;
                        }};
    }
    const double kLow = (d.out - d.in) / 2 - d.gap, kHigh = (d.in - d.out) / 2 - d.gap;
    const auto mLow = ArcRadius(kLow, l), mHigh = ArcRadius(kHigh, l);
    if (!mLow || !mHigh)
        return std::nullopt;
    // Low wall tangent at the outlet, high wall at the inlet.
    return WallPair{[m = *mLow, k = kLow, l](double x) -> std::optional<double> {
                        const auto root = WallRoot(m * m - (x - l) * (x - l));
                        return root ? std::optional(m - k - ArcSide(m) * *root) : std::nullopt;
                    },
                    [m = *mHigh, in = d.in](double x) -> std::optional<double> {
                        const auto root = WallRoot(m * m - x * x);
                        return root ? std::optional(ArcSide(m) * *root + in - m) : std::nullopt;
                    }};
}

// One S-bend wall rising (in the mirrored frame of a negative gap) from the bottom of the inlet
// circle (centre y inletCentre, radius inletRadius, on x = 0) to the top of the outlet circle
// (on x = L): the inlet arc, the crossing common tangent and the outlet arc.
std::optional<WallFunction> SBendWall(double inletCentre, double inletRadius, double outletCentre,
                                      double outletRadius, double length)
{
    const double dx = length, dy = outletCentre - inletCentre;
    const double distance = std::hypot(dx, dy);
    const double radii = inletRadius + outletRadius;
    if (!(distance >= radii) || distance == 0)
        return std::nullopt;
    // The tangent's normal n = (sin a, -cos a) satisfies n . (centre2 - centre1) = r1 + r2.
    const double a = std::atan2(dy, dx) + std::asin(radii / distance);
    const double leaveX = inletRadius * std::sin(a);
    const double leaveY = inletCentre - inletRadius * std::cos(a);
    const double joinX = length - outletRadius * std::sin(a);
    const double joinY = outletCentre + outletRadius * std::cos(a);
    if (!(leaveX >= 0 && joinX <= length && leaveX <= joinX))
        return std::nullopt;
    return WallFunction([=](double x) -> std::optional<double> {
        if (x <= leaveX) {
            const auto root = WallRoot(inletRadius * inletRadius - x * x);
            return root ? std::optional(inletCentre - *root) : std::nullopt;
        }
        if (x >= joinX) {
            const auto root = WallRoot(outletRadius * outletRadius - (x - length) * (x - length));
            return root ? std::optional(outletCentre + *root) : std::nullopt;
        }
        return leaveY + (joinY - leaveY) * (x - leaveX) / (joinX - leaveX);
    });
}

std::optional<WallPair> SDuctWalls(const OffsetDirection& d)
{
    const double l = d.length;
    const WallPair straight{StraightOffsetWall(0, d.lowEnd(), l),
                            StraightOffsetWall(d.in, d.highEnd(), l)};
    const double reach = std::hypot(d.in + d.out - std::abs(d.gap), l);
    if (d.gap == 0 || reach < std::max(1.5 * d.in + 0.5 * d.out, 1.5 * d.out + 0.5 * d.in))
        return straight;
    // Worked for a positive gap; a negative one is its mirror image in the inlet's centre line
    // (y' = In - y), which swaps the walls.
    const double g = std::abs(d.gap);
    const double outletCentre = d.in / 2 + g - d.out;
    const auto low = SBendWall(1.5 * d.in, 1.5 * d.in, outletCentre, d.out / 2, l);
    const auto high = SBendWall(1.5 * d.in, d.in / 2, outletCentre, 1.5 * d.out, l);
    if (!low || !high)
        return straight;
    if (d.gap > 0)
        return WallPair{*low, *high};
    auto mirrored = [in = d.in](WallFunction f) {
        return WallFunction([f, in](double x) -> std::optional<double> {
            const auto y = f(x);
            return y ? std::optional(in - *y) : std::nullopt;
        });
    };
    return WallPair{mirrored(*high), mirrored(*low)};
}

// x = j DuctDelta while short of the length, then the length itself.
std::vector<double> OffsetSamples(double length, int step)
{
    std::vector<double> xs;
    for (int j = 0; j * static_cast<double>(step) < length; ++j)
        xs.push_back(j * static_cast<double>(step));
    xs.push_back(length);
    return xs;
}

ElementEntity OffsetRows(const WallPair& y, const WallPair& z, double length, int step)
{
    std::vector<std::vector<host::Point3d>> rows(4);
    for (double x : OffsetSamples(length, step)) {
        const auto lowY = y.low(x), highY = y.high(x), lowZ = z.low(x), highZ = z.high(x);
        if (!lowY || !highY || !lowZ || !highZ)
            return nullptr;
        rows[0].emplace_back(x, *lowY, *lowZ);
        rows[1].emplace_back(x, *highY, *lowZ);
        rows[2].emplace_back(x, *highY, *highZ);
        rows[3].emplace_back(x, *lowY, *highZ);
    }
    return MakeMeshFromRows(rows, true, false);
}

bool SoundOffsetSizes(double inWidth, double inHeight, double outWidth, double outHeight,
                      double length)
{
    return inWidth > 0 && inHeight > 0 && outWidth > 0 && outHeight > 0 && length > 0 &&
           length <= 1e6;
}

}  // namespace

ElementEntity makeTaikoDuct(double inWidth, double inHeight, double outWidth, double outHeight,
                            double gapY, double length, double gapZ, const MeshSteps& steps)
{
    if (!SoundOffsetSizes(inWidth, inHeight, outWidth, outHeight, length))
        return nullptr;
    const auto y = TaikoWalls({inWidth, outWidth, length, gapY});
    const auto z = TaikoWalls({inHeight, outHeight, length, gapZ});
    if (!y || !z)
        return nullptr;
    return OffsetRows(*y, *z, length, steps.Sound().ductDelta);
}

ElementEntity makeSDuct(double inWidth, double inHeight, double outWidth, double outHeight,
                        double gapY, double length, double gapZ, const MeshSteps& steps)
{
    if (!SoundOffsetSizes(inWidth, inHeight, outWidth, outHeight, length))
        return nullptr;
    const auto y = SDuctWalls({inWidth, outWidth, length, gapY});
    const auto z = SDuctWalls({inHeight, outHeight, length, gapZ});
    if (!y || !z)
        return nullptr;
    return OffsetRows(*y, *z, length, steps.Sound().ductDelta);
}

}  // namespace kx3d
