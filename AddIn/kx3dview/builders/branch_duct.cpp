// The branch piece (TDuct): six corner lines sampled along x, from outlet 2 in the plane x = 0
// past the inlet on y = 0 (from x = R2 to R2 + InWidth) to outlet 1 in x = R2 + InWidth + R1.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/mesh_grid.h"

#include <cmath>
#include <optional>

namespace kx3d {

namespace {

// Which of the three runs a sample belongs to, or the outlet 1 face.
enum class BranchRun { First, Middle, Last, Outlet };

// The run is stored with x because the same x can occur twice, and the run then picks the formulas
// for the inner corner lines.
struct BranchSample {
    double x;
    BranchRun run;
};

// None when a run's step count has no answer.
std::optional<std::vector<BranchSample>> BranchSamples(const BranchDuctSizes& d, double step,
                                                       double end)
{
    const auto s2 = IntegerPart(d.radius2 / step), sW = IntegerPart(d.inWidth / step),
               s1 = IntegerPart(d.radius1 / step);
    if (!s2 || !sW || !s1)
        return std::nullopt;
    const int firstSteps = *s2, middleSteps = *sW, lastSteps = *s1;
    std::vector<BranchSample> samples;
    // With radius2 = 40 and step 20 this gives x = 0 and 20, and the sample after the loop adds 40
    // itself, so the run ends exactly at the inlet's edge.
    for (int j = 0; j < firstSteps; ++j)
        samples.push_back({j * step, BranchRun::First});
    samples.push_back({d.radius2, BranchRun::First});
    // With at least one step, j = 0 repeats x = radius2, now as Middle, so the inner lines can
    // jump from y = q to the inlet at y = 0 without a slanted piece. Last repeats its first x
    // likewise.
    for (int j = 0; j < middleSteps; ++j)
        samples.push_back({d.radius2 + j * step, BranchRun::Middle});
    samples.push_back({d.radius2 + d.inWidth, BranchRun::Middle});
    for (int j = 0; j < lastSteps; ++j)
        samples.push_back({d.radius2 + d.inWidth + j * step, BranchRun::Last});
    samples.push_back({end, BranchRun::Outlet});
    return samples;
}

}  // namespace

ElementEntity makeTDuct(const BranchDuctSizes& d, const MeshSteps& steps)
{
    // Sound() replaces a step that is not above zero, so BranchSamples divides by a positive
    // number.
    const double step = steps.Sound().ductDelta;
    const double r1 = d.radius1, r2 = d.radius2;
    const double end = r2 + d.inWidth + r1;  // X
    // The side walls' offset where the two outlets' centres do not line up.
    const double w = d.outWidth2 / 2 + r2 - (d.outWidth1 / 2 + r1) - d.gapY;
    // At most one of q and r is above zero: it pushes that outlet outwards until outlet 2's centre
    // lies gapY beyond outlet 1's in y. Widths 100 (outlet 2) and 80 with radii 50 and 40 and gapY
    // 0 give w = 20, so r = 20 and both centres are at y = 100.
    const double q = w < 0 ? -w : 0;
    const double r = w > 0 ? w : 0;
    const double outer2 = d.outWidth2 + r2;  // e'
    const double outer1 = d.outWidth1 + r1;  // c'
    const double low2 = d.gapZ2 - d.outHeight2 / 2, high2 = d.gapZ2 + d.outHeight2 / 2;
    const double low1 = d.gapZ1 - d.outHeight1 / 2, high1 = d.gapZ1 + d.outHeight1 / 2;
    const double halfIn = d.inHeight / 2;  // hb
    auto across = [end](double x, double from, double to) {
        return from + (x / end) * (to - from);
    };

    const auto samples = BranchSamples(d, step, end);
    if (!samples)
        return nullptr;
    std::vector<std::vector<host::Point3d>> rows(6);
    for (const BranchSample& s : *samples) {
        const double x = s.x;
        const double yA = across(x, r2 + q, r1 + r), yB = across(x, outer2 + q, outer1 + r);
        const double zB = across(x, low2, low1), zT = across(x, high2, high1);
        double yInner = 0, zInnerLow = 0, zInnerHigh = 0;  // rows 0 and 5
        switch (s.run) {
            case BranchRun::First:
                // A quarter circle of radius r2 about (0, q), from y = q + r2 at outlet 2 down to
                // q at the inlet.
                yInner = x == r2 ? q : q + std::sqrt(r2 * r2 - x * x);
                // The height follows the drop in y: low2 at x = 0, and -halfIn at x = r2 when q is
                // 0. With a q above zero the run stops short of -halfIn and the Middle samples
                // make up the rest.
                zInnerLow = low2 - (halfIn + low2) * (r2 - yInner + q) / (q + r2);
                zInnerHigh = high2 + (r2 - yInner + q) * (halfIn - high2) / (q + r2);
                break;
            case BranchRun::Middle:
                yInner = 0;
                zInnerLow = -halfIn;
                zInnerHigh = halfIn;
                break;
            case BranchRun::Last:
                yInner = r + std::sqrt(r1 * r1 - (end - x) * (end - x));
                zInnerLow = low1 - (r1 - yInner + r) * (halfIn + low1) / (r + r1);
                zInnerHigh = high1 + (r1 - yInner + r) * (halfIn - high1) / (r + r1);
                break;
            case BranchRun::Outlet:
                yInner = r1 + r;
                zInnerLow = low1;
                zInnerHigh = high1;
                break;
        }
        const bool outlet = s.run == BranchRun::Outlet;
        // The outlet face takes its sizes directly instead of through across(), so rounding cannot
        // part rows 0 and 1, or 4 and 5, which meet there.
        const double ySide = outlet ? r1 + r : yA, yFar = outlet ? outer1 + r : yB;
        const double zLow = outlet ? low1 : zB, zHigh = outlet ? high1 : zT;
        rows[0].emplace_back(x, yInner, zInnerLow);
        rows[1].emplace_back(x, ySide, zLow);
        rows[2].emplace_back(x, yFar, zLow);
        rows[3].emplace_back(x, yFar, zHigh);
        rows[4].emplace_back(x, ySide, zHigh);
        rows[5].emplace_back(x, yInner, zInnerHigh);
    }
    return MakeMeshFromRows(rows, true, false);
}

}  // namespace kx3d
