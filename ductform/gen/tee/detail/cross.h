// The rectangular cross LJD170: its 28-value record, the values every type derives from it, the
// plans and the four views (end views and side views of a three-part view with a second
// branch).
#pragma once

#include "ductform/gen/frame.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ductform::gen::tee {

inline constexpr int kCrossRecordLength = 28;
// Record positions of the two branch shares; -99999 there asks for the area share, which the
// call writes back.
inline constexpr int kCrossShare2Field = 8;
inline constexpr int kCrossShare4Field = 9;
inline constexpr double kComputeShare = -99999.0;

// One branch of the cross as a working frame sees it.
struct CrossBranch {
    double W = 0, H = 0, A = 0, R = 0, Z = 0;
    double inner = 0;   // inner bend radius (w2, w4)
    double share = 0;   // the part of W1 that feeds it (s2, s4)
    double arm = 0;     // LL2, LL4
    double flange = 0;  // F2, F4
};

// The record's sizes (arm lengths and flanges 0 under the customer flag) and what every type
// derives from them. Branch 2 is b2, branch 4 is b4, as the record names them.
struct CrossSizes {
    double W1 = 0, H1 = 0, W3 = 0, H3 = 0, S3 = 0, S4 = 0, Z3 = 0, L3 = 0;
    double LL1 = 0, LL3 = 0, F1 = 0, F3 = 0;
    CrossBranch b2, b4;
    double a2 = 0, a4 = 0;  // setbacks of the main duct's inner face, each from its own crossing
    double a = 0;           // the setback that holds: a2, or a4 - S4 when that is larger
};

// The radius whose arc over angleDeg is 2 x reduction shorter than the arc of radius; at 90
// degrees the plain difference.
double CrossInnerRadius(double radius, double angleDeg, double reduction);
// The setback of the main duct's inner face that puts the branch's axis through its crossing.
double CrossSetback(double inner, double branchWidth, double angleDeg, double mainWidth);

// The common checks of every type: reads the fields (the customer flag zeroes arm lengths and
// flanges), refuses bad sizes and angles, works out the inner radii and writes computed shares
// back into the caller's record. None when the call is refused.
std::optional<CrossSizes> StartCross(double* record,
                                     const std::array<double, kMaxRecordLength>& fields);

// Outside the customer variant (which has neither) every flange must be positive and no longer
// than its arm; false when one is not.
bool CrossFlangesFitArms(const CrossSizes& z);

// The plans (types 1 and 2) and the views (types 3 to 6); null when refused. Each owns and frees
// what it builds.
KXGroup* CrossPlan(std::uint32_t type, const CrossSizes& z);
KXGroup* CrossView(std::uint32_t type, const CrossSizes& z);

// The four parts of the view of type 3 to 6 as the view builds and places them (inlet: the main
// duct, branch: branch 2, run: the outlet, second branch: branch 4), kept by the pool; false
// when the type has no builder for a part.
bool PlaceCrossViewParts(std::uint32_t type, const CrossSizes& z, GroupPool& groups,
                         PlacedParts& placed);

}  // namespace ductform::gen::tee
