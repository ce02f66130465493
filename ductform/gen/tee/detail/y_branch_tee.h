// The rectangular Y-branch LJD150: its record, the sizes every representation type derives from
// it (bend radii, width shares, junction offsets) and the two halves of the drawing, the plan and
// the end and side views.
#pragma once

#include "ductform/gen/frame.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ductform::gen::tee {

// Record positions (24 values in key order); 6 to 8 are written by the call.
inline constexpr int kYBranchRecordLength = 24;
inline constexpr int kYBranchAreaShareField = 6;
inline constexpr int kYBranchInnerRadius2Field = 7;
inline constexpr int kYBranchInnerRadius3Field = 8;

struct YBranchSizes {
    double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, Z2 = 0, Z3 = 0;
    double A2 = 0, A3 = 0, R2 = 0, R3 = 0, S3 = 0;
    double L1 = 0, L2 = 0, L3 = 0, F1 = 0, F2 = 0, F3 = 0, QW2 = 0, QW3 = 0;
    bool customer = false;  // collars and flanges taken as 0
    double q2 = 0, q3 = 0;  // outer bend radii
    double a3 = 0;          // branch 3's share of the inlet width by area
    double s2 = 0, s3 = 0;  // the width shares the branches take
    double r2 = 0, r3 = 0;  // inner bend radii
    double j2 = 0, j3 = 0;  // how far before its axis each branch's outer bend starts

    // Branch 3 leads when its outer bend starts strictly nearer the inlet; a tie keeps branch 2.
    bool Branch3Leads() const { return S3 - j3 < -j2; }
};

// The common start after the frame's entry: reads the fields (the customer flag zeroes collars
// and flanges), makes the checks every type makes and writes the area share and the inner radii
// into the caller's record as each passes its check (so a later refusal leaves them written).
// None when the call is refused.
std::optional<YBranchSizes> StartYBranch(double* record,
                                         const std::array<double, kMaxRecordLength>& fields);

// The plan (types 1 and 2) and the views (types 3 to 6); null when refused. Each owns and frees
// what it builds; the caller owns the list.
KXGroup* YBranchPlan(std::uint32_t type, const YBranchSizes& z);
KXGroup* YBranchView(std::uint32_t type, const YBranchSizes& z);

// The three parts of the view of type 3 to 6 as the view builds and places them (inlet, branch 2
// as the branch part, branch 3 as the run part), kept by the pool; false when a part has no
// builder for the type.
bool PlaceYBranchViewParts(std::uint32_t type, const YBranchSizes& z, GroupPool& groups,
                           PlacedParts& placed);

// The masking rule of the end views (types 3 and 4).
MaskRule YBranchEndViewMask(std::uint32_t type, const YBranchSizes& z);

}  // namespace ductform::gen::tee
