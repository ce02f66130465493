// The slope runs and hopper levels of the hopper incline, in the vertical section through the
// route whose origin is the picked elbow's axis point.
#include "tarvo/duct/palette/duct_view_hopper_levels.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include <cmath>

namespace tarvo::duct {

namespace {
// Finds where the elbow's slope line meets a target level, and works out the hopper's own levels
// from half sizes and the second offset. The three public run functions pass their variant to one
// solver, which draws the line, moves it sideways and intersects it. The level routine stands
// apart and is pure case arithmetic. Both read the hopper kind from the palette globals on each
// call. The kept sizes sit in one process-wide store and must be set beforehand, since the level
// routine takes W2 from it and the top-flush run compares its sizes.
HopperInclineKept& HopperKeptStore()
{
    static HopperInclineKept kept;
    return kept;
}
}  // namespace

HopperInclineKept& HopperInclineKeptSizes()
{
    return HopperKeptStore();
}

// After a reset the four kept sizes are all zero and so equal, which makes a top-flush run of kind
// 0 move by |off|.
void ResetHopperInclineKeptSizes()
{
    HopperKeptStore() = {};
}

}  // namespace tarvo::duct

namespace {

using tarvo::duct::HopperInclineKeptSizes;

// Selects only the side rule and whether the offset's sign counts; the rest of the solver is
// common to all three.
enum class HopperSlopeVariant { Centred, TopFlush, BottomFlush };

int InclineHopperKind()
{
    return static_cast<int>(tarvo::duct::DuctPaletteGlobals().hopperKind);
}

// True when the variant's side rule moves the slope line to m - 90.
bool HopperSideIsMinus(HopperSlopeVariant variant, int kind, double w2, double d2, double c,
                       double u, double v)
{
    switch (variant) {
        case HopperSlopeVariant::Centred:
            return (kind == 0 && w2 > c) || (kind == 2 && d2 > c);
        case HopperSlopeVariant::BottomFlush:
            switch (kind) {
                case 0:
                    return w2 < c;
                case 1:
                case 3:
                    return w2 > c;
                case 2:
                    // True when exactly one of w2 and d2 exceeds c.
                    return (w2 > c && d2 <= c) || (w2 <= c && d2 > c);
                default:
                    return false;
            }
        case HopperSlopeVariant::TopFlush:
            if (kind == 0 || kind == 1) {
                // Sizes are compared exactly, so u must be the same stored value as w2 to count as
                // equal. For w2 above c, kinds 0 and 1 take opposite answers from that test.
                if (w2 > c)
                    return kind == 0 ? w2 == u : w2 != u;
                if (w2 < c)
                    return w2 != u && u >= v;
                return false;
            }
            return kind == 2 && d2 > c;
    }
    return false;
}

// Whether the variant moves the slope line by |off| instead of off.
bool HopperMovesByAbsoluteOffset(HopperSlopeVariant variant, int kind)
{
    // With |off| the side rule alone decides the direction; otherwise a negative off moves the
    // line to the opposite side.
    if (kind != 0)
        return false;
    if (variant == HopperSlopeVariant::BottomFlush)
        return true;
    if (variant != HopperSlopeVariant::TopFlush)
        return false;
    const tarvo::duct::HopperInclineKept& kept = HopperInclineKeptSizes();
    return kept.w1 == kept.w2 && kept.w2 == kept.h1 && kept.h1 == kept.h2;
}

double HopperSlopeRunIn(HopperSlopeVariant variant, const host::Point3d& p0, double w2, double d2,
                        double c, double off, double slopeDeg, double dh, bool falling,
                        double& shift, double u, double v)
{
    shift = 0.0;
    const int kind = InclineHopperKind();
    const double m = KXComn_AngleAptitude(falling ? 360.0 - slopeDeg : slopeDeg);
    const bool minus = HopperSideIsMinus(variant, kind, w2, d2, c, u, v);
    const double p = KXComn_AngleAptitude(minus ? m - 90.0 : m + 90.0);
    const host::Point3d origin{p0.x, p0.y, 0.0};
    host::Point3d a = origin;
    host::Point3d b;
    RootComn_PointRotation2(origin, 100.0, m, b);
    if (off != 0.0) {
        const double move = HopperMovesByAbsoluteOffset(variant, kind) ? std::fabs(off) : off;
        // The input is copied because the same point also receives the result.
        RootComn_PointRotation2(host::Point3d(a), move, p, a);
        RootComn_PointRotation2(host::Point3d(b), move, p, b);
        // Rising at 30 degrees with off 100, the minus side gives a shift of 50 and the plus side
        // -50.
        shift = a.x - origin.x;
    }
    // With p0 at level 0, w2 400, c 300 and a rise of 500, the target is 450 for kind 0, 300 for
    // kind 1, 500 for kind 2 and 650 for kind 3.
    double level = origin.y;
    if (kind == 0 || kind == 1)
        level -= w2 / 2.0;
    level += falling ? -dh : dh;
    if (kind == 0 || kind == 3)
        level += c / 2.0;
    host::Point3d meet;
    if (IntersectSegmentsFlat(a, b, {origin.x, level, 0.0}, {origin.x + 100.0, level, 0.0}, meet,
                              3) != 0)
        return 0.0;  // a level slope line never reaches another level
    // Measured from p0 and not from the moved line start, so the run already contains shift.
    return meet.x - origin.x;
}

}  // namespace

double DuctView_CalcSlopeRun(const host::Point3d& p0, double w2, double d2, double c, double off,
                             double slopeDeg, double dh, bool falling, double& shift)
{
    return HopperSlopeRunIn(HopperSlopeVariant::Centred, p0, w2, d2, c, off, slopeDeg, dh, falling,
                            shift, 0.0, 0.0);
}

double DuctView_CalcSlopeRunTopFlush(const host::Point3d& p0, double w2, double d2, double c,
                                     double off, double slopeDeg, double dh, bool falling,
                                     double& shift, double u, double v)
{
    return HopperSlopeRunIn(HopperSlopeVariant::TopFlush, p0, w2, d2, c, off, slopeDeg, dh, falling,
                            shift, u, v);
}

double DuctView_CalcSlopeRunBottomFlush(const host::Point3d& p0, double w2, double d2, double c,
                                        double off, double slopeDeg, double dh, bool falling,
                                        double& shift)
{
    return HopperSlopeRunIn(HopperSlopeVariant::BottomFlush, p0, w2, d2, c, off, slopeDeg, dh,
                            falling, shift, 0.0, 0.0);
}

void DuctView_CalcHopperLevels(double g, bool falling, double o2, double& level, double w,
                               double& z, double& zf)
{
    // z and zf stay unwritten here, so the caller must have given them values.
    if (g != 0.0 && o2 == 0.0)
        return;
    const int kind = InclineHopperKind();
    const double w2 = HopperInclineKeptSizes().w2;
    // t is an alias: each change to it goes out through level.
    double& t = level;
    if (o2 == 0.0) {
        t += w2 / 2.0;
        z = zf = t;
        return;
    }
    t += falling ? o2 / 2.0 : -o2 / 2.0;
    // Kind 0, rising, level 1000, o2 50, W2 400 and w 300 give 1000 - 25 + 200 = 1175 for level
    // and z, and 1225 for zf.
    if (g == 0.0) {
        t += w2 / 2.0;
        z = t;
        if (falling && (kind == 1 || kind == 3)) {
            zf = z - o2 / 2.0;
        } else if (!falling && kind == 1) {
            zf = z + o2 / 2.0;
        } else if (kind == 0 && w2 > w) {
            zf = t + o2;
        } else if (kind == 0 && w2 < w) {
            zf = falling ? z - o2 / 2.0 : t + o2;
        } else {
            zf = falling ? z + o2 / 2.0 : z - o2 / 2.0;
        }
        return;
    }
    z = t;
    if (falling && (kind == 1 || kind == 3)) {
        zf = z - o2 / 2.0;
    } else if (!falling && kind == 1) {
        // With a distance g, half of W2 is added only for kind 0 with W2 unlike w; in the other
        // cases level carries just the half offset.
        zf = z + o2 / 2.0;
    } else if (kind == 0 && w2 != w) {
        t += w2 / 2.0;
        z = t;
        zf = z + o2;
    } else {
        zf = falling ? z + o2 / 2.0 : z - o2 / 2.0;
    }
}
