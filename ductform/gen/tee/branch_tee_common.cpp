// What LJD140 and LJD14A share: the common start (reading, checks, the default split written
// back) and the dispatch on the representation type.
#include "ductform/gen/tee/detail/branch_tee.h"

#include "ductform/gen/detail/generator_support.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ductform::gen::tee {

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

    const bool widthsBad = wedge ? (z.W2 < 0.0 || z.W3 < 0.0) : (z.W2 <= 0.0 || z.W3 <= 0.0);
    if (z.W1 <= 0.0 || widthsBad || z.R2 <= 0.0 || z.L3 <= 0.0 || z.A2 <= 0.0 || z.A2 > 90.0)
        return std::nullopt;
    if (!bare && (z.l1 <= 0.0 || z.l2 <= 0.0 || z.l3 <= 0.0))
        return std::nullopt;

    const double m = z.f1 > z.f2 ? z.f1 : z.f2;
    if (wedge || z.A2 == 90.0) {
        z.h = z.R2 - m;
    } else {
        // The radius whose arc over A2 is as long as the arc of R2 over A2/2 less both flanges.
        const double turns = 360.0 / z.A2;
        z.h = turns * (std::numbers::pi * z.R2 / turns - 2.0 * m) / std::numbers::pi * 0.5;
    }
    if (!(z.h > 0.0))
        return std::nullopt;

    if (v[kSplitField] == kDefaultSplit) {
        const double branchArea = z.W2 * z.H2;
        const double split = z.W1 - z.W1 * branchArea / (branchArea + z.W3 * z.H3);
        // Two empty ends leave no default: nothing is written and the call is refused.
        if (!std::isfinite(split))
            return std::nullopt;
        record[kSplitField] = split;
    }
    const double field = record[kSplitField];
    z.splitFromField = !(z.QW2 != 0.0 && z.QW3 != 0.0);
    if (z.splitFromField) {
        z.s = field;
        z.o = z.W1 - z.s;
    } else {
        z.o = z.W1 * z.QW2 / (z.QW2 + z.QW3);
        z.s = z.W1 - z.o;
    }
    if (!(z.s > 0.0) || !std::isfinite(z.o))
        return std::nullopt;

    z.dDeg = 90.0 - z.A2;
    const double d = z.dDeg * std::numbers::pi / 180.0;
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
