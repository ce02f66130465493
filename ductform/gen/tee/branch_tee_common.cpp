// What LJD140 and LJD14A share: the common start (reading, checks, the default split written
// back) and the dispatch on the representation type.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/tee/detail/branch_tee.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ductform::gen::tee {

// Sets up the plan with the inlet's axis on y = 0 and the collar's end at x = -k. Nothing is
// checked here: the caller tests q1, q2 and q3 before reading their coordinates.
PlanLines MakePlanLines(TeeKit& t, const BranchTeeSizes& z)
{
    const double w = z.W1 / 2.0;
    PlanLines p{};
    p.inletFace = t.X(z.xIn);
    p.inletInner = t.X(z.xIn + z.f1);
    p.collarEnd = t.X(-z.k);
    p.outletFace = t.X(z.xOut);
    p.outletInner = t.X(z.xOut - z.f3);
    p.outletCollar = t.X(z.xOut - z.l3);
    p.inletTop = t.Y(w);
    p.inletBottom = t.Y(-w);
    p.inletFlangeTop = t.Y(w + z.f1);
    p.inletFlangeBottom = t.Y(-(w + z.f1));
    // The branch share is measured from the inlet's bottom side. With W1 = 400 and o = 150 the
    // line is at y = -50, leaving 250 above it for the straight share.
    p.dividing = t.Y(-w + z.o);
    // The arc's centre is h below the inlet's bottom side, so c1 touches that side exactly at the
    // collar's end. The inner edge is h from the normal through the same centre and therefore
    // continues the arc without a kink.
    p.pc = t.Point(-z.k, -(w + z.h));
    p.lb = t.At(p.pc, z.dDeg);
    p.endFace = t.Offset(p.lb, z.l2, L"B");
    p.branchInner = t.Offset(p.endFace, z.f2, L"A");
    p.normal = t.Normal(p.pc, p.lb);
    p.innerEdge = t.Offset(p.normal, z.h, L"R");
    p.innerFlangeEdge = t.Offset(p.innerEdge, z.f2, L"L");
    p.outerEdge = t.Offset(p.innerEdge, z.W2, L"R");
    p.outerFlangeEdge = t.Offset(p.outerEdge, z.f2, L"R");
    p.c1 = t.Circle(p.pc, z.h);
    p.straightTop = t.Y(z.S3 + z.W3 / 2.0);
    p.straightBottom = t.Y(z.S3 - z.W3 / 2.0);
    p.straightFlangeTop = t.Y(z.S3 + z.W3 / 2.0 + z.f3);
    p.straightFlangeBottom = t.Y(z.S3 - z.W3 / 2.0 - z.f3);
    p.q1 = t.Cross(p.outletCollar, p.straightBottom);
    p.q2 = t.Cross(p.dividing, p.collarEnd);
    p.q3 = t.Cross(p.lb, p.outerEdge);
    return p;
}

// Turns the record into checked sizes and derives h, the two shares and the x positions. The
// default split may already be stored when a later check refuses the call.
std::optional<BranchTeeSizes> StartBranchTee(BranchTeeCode code, double* record,
                                             const std::array<double, kMaxRecordLength>& v)
{
    BranchTeeSizes z;
    z.code = code;
    z.W1 = v[0];
    z.H1 = v[1];
    z.W2 = v[2];
    z.H2 = v[3];
    z.W3 = v[4];
    z.H3 = v[5];
    z.S3 = v[7];
    z.L3 = v[8];
    z.Z2 = v[9];
    z.Z3 = v[10];
    z.A2 = v[11];
    z.R2 = v[12];
    const bool wedge = code == BranchTeeCode::Wedge;
    // The customer variant of LJD140 has no collars or flanges; LJD14A does not read the flag.
    const bool bare = wedge && State().rvmFlag != 0;
    // A bare tee reads no collar or flange fields, which is why the collar length check below is
    // skipped for it too.
    if (!bare) {
        z.l1 = v[13];
        z.l2 = v[14];
        z.l3 = v[15];
        z.f1 = v[16];
        z.f2 = v[17];
        z.f3 = v[18];
    }
    if (wedge) {
        z.QW2 = v[19];
        z.QW3 = v[20];
    }

    // LJD140 accepts a branch or straight outlet of zero width; LJD14A needs both above zero.
    const bool widthsBad = wedge ? (z.W2 < 0.0 || z.W3 < 0.0) : (z.W2 <= 0.0 || z.W3 <= 0.0);
    if (z.W1 <= 0.0 || widthsBad || z.R2 <= 0.0 || z.L3 <= 0.0 || z.A2 <= 0.0 || z.A2 > 90.0)
        return std::nullopt;
    if (!bare && (z.l1 <= 0.0 || z.l2 <= 0.0 || z.l3 <= 0.0))
        return std::nullopt;

    const double m = z.f1 > z.f2 ? z.f1 : z.f2;
    if (wedge || z.A2 == 90.0) {
        // The larger flange is taken off the radius: R2 = 150 with flanges of 30 and 25 gives h =
        // 120.
        z.h = z.R2 - m;
    } else {
        // The radius whose arc over A2 is as long as the arc of R2 over A2/2 less both flanges.
        const double turns = 360.0 / z.A2;
        // Reduces to R2 / 2 - m * turns / pi. For A2 = 60, R2 = 300 and m = 10, turns is 6 and h
        // is about 130.9.
        z.h = turns * (std::numbers::pi * z.R2 / turns - 2.0 * m) / std::numbers::pi * 0.5;
    }
    if (!(z.h > 0.0))
        return std::nullopt;

    if (v[kSplitField] == kDefaultSplit) {
        const double branchArea = z.W2 * z.H2;
        // The straight outlet's share by area. W1 = 400 with a 200 x 100 branch and a 300 x 200
        // straight end gives 400 - 400 * 20000 / 80000 = 300.
        const double split = z.W1 - z.W1 * branchArea / (branchArea + z.W3 * z.H3);
        // Two empty ends leave no default: nothing is written and the call is refused.
        if (!std::isfinite(split))
            return std::nullopt;
        record[kSplitField] = split;
    }
    // Read from the record and not from v, because v still holds the marker after a default has
    // been stored.
    const double field = record[kSplitField];
    z.splitFromField = !(z.QW2 != 0.0 && z.QW3 != 0.0);
    if (z.splitFromField) {
        z.s = field;
        z.o = z.W1 - z.s;
    } else {
        // Weights override the field only when both are non-zero: 1 and 3 on a W1 of 400 give o =
        // 100 and s = 300.
        z.o = z.W1 * z.QW2 / (z.QW2 + z.QW3);
        z.s = z.W1 - z.o;
    }
    // Weights that cancel out make o infinite and are refused here. A finite o of zero or less
    // passes and is left to the drawing functions.
    if (!(z.s > 0.0) || !std::isfinite(z.o))
        return std::nullopt;

    z.dDeg = 90.0 - z.A2;
    const double d = z.dDeg * std::numbers::pi / 180.0;
    // Puts the origin where the branch's centre line crosses the inlet's axis. For W1 = 400, W2 =
    // 200 and h = 100, k is 200 at 90 degrees and about 57.7 at 60 degrees.
    z.k = (z.W2 / 2.0 + z.h) / std::cos(d) - std::tan(d) * (z.W1 / 2.0 + z.h);
    z.xIn = -(z.k + z.l1);
    z.xOut = z.xIn + z.L3;
    return z;
}

std::int32_t DrawBranchTee(BranchTeeCode code, std::uint32_t type, const double* record,
                           KXGroup** out) noexcept
{
    const FrameRow* row = FindFrameRow(code == BranchTeeCode::Wedge ? "LJD140" : "LJD14A");
    std::array<double, kMaxRecordLength> fields{};
    if (row == nullptr || !EnterFrame(*row, type, record, out, fields))
        return -1;
    // The function is noexcept, so an exception leaving it would end the process; it becomes a
    // null result and -1 instead.
    try {
        // The default split is written back into the caller's record.
        double* writable = const_cast<double*>(record);
        const std::optional<BranchTeeSizes> z = StartBranchTee(code, writable, fields);
        if (!z)
            return -1;
        KXGroup* list = nullptr;
        if (type <= 2)
            list = code == BranchTeeCode::Wedge ? WedgeTeePlan(type, *z) : SBendTeePlan(type, *z);
        else
            list = BranchTeeEndView(type, *z);
        return LeaveFrame(list, out);
    } catch (...) {
        *out = nullptr;
        return -1;
    }
}

}  // namespace ductform::gen::tee
