// The rectangular one-sided branch tees LJD140 and LJD14A: their shared record, the derived
// sizes of the common start, the plans of both codes and the end views they share. The two
// codes differ in the branch's inner radius, in their checks and in the walls of the plan.
#pragma once

#include "ductform/gen/frame.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ductform::gen::tee {

enum class BranchTeeCode : std::uint8_t {
    Wedge,   // LJD140: a straight wall from the branch's outer wall to the straight outlet
    SBend,   // LJD14A: the straight channel follows an S-bend of arcs and common tangents
};

// Record positions (21 values in key order).
inline constexpr int kSplitField = 6;
inline constexpr int kBranchTeeRecordLength = 21;
// Field 6 holding this asks for the default split, which the call writes back.
inline constexpr double kDefaultSplit = -99999.0;

// The record's sizes and what the common start derives from them.
struct BranchTeeSizes {
    BranchTeeCode code = BranchTeeCode::Wedge;
    double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, S3 = 0, L3 = 0, Z2 = 0, Z3 = 0;
    double A2 = 0, R2 = 0, l1 = 0, l2 = 0, l3 = 0, f1 = 0, f2 = 0, f3 = 0, QW2 = 0, QW3 = 0;
    double h = 0;     // inner-wall radius
    double o = 0;     // branch share of the inlet width
    double s = 0;     // straight share
    double dDeg = 0;  // 90 - A2: direction of the branch's collar-start line
    double k = 0;     // origin back to the inlet collar's end
    double xIn = 0, xOut = 0;
    bool splitFromField = true;  // s from field 6 (no weights)
};

// The common start after the frame's entry: reads the fields (the customer flag zeroes the
// collars and flanges of LJD140), refuses what the code refuses, and writes the default split
// back into the caller's record. None when the call is refused.
std::optional<BranchTeeSizes> StartBranchTee(BranchTeeCode code, double* record,
                                             const std::array<double, kMaxRecordLength>& fields);

class TeeKit;

// The construction lines and points both plans start from (type 1: the branch towards -y).
// Items are kept by the kit's pool; a null one could not be made.
struct PlanLines {
    KXEntity *inletFace, *inletInner, *collarEnd, *outletFace, *outletInner, *outletCollar;
    KXEntity *inletTop, *inletBottom, *inletFlangeTop, *inletFlangeBottom, *dividing;
    KXEntity* pc;  // centre of the inner wall's circle C1, where the collar-start line Lb starts
    KXEntity *lb, *endFace, *branchInner, *normal, *innerEdge, *innerFlangeEdge, *outerEdge;
    KXEntity *outerFlangeEdge, *c1;
    KXEntity *straightTop, *straightBottom, *straightFlangeTop, *straightFlangeBottom;
    KXEntity *q1, *q2, *q3;  // outlet collar x straight bottom, dividing x collar end, Lb x outer
};
PlanLines MakePlanLines(TeeKit& t, const BranchTeeSizes& z);

// The plans (types 1 and 2) and the end views (types 3 and 4); null when refused. Each owns
// and frees what it builds.
KXGroup* WedgeTeePlan(std::uint32_t type, const BranchTeeSizes& z);
KXGroup* SBendTeePlan(std::uint32_t type, const BranchTeeSizes& z);
KXGroup* BranchTeeEndView(std::uint32_t type, const BranchTeeSizes& z);

// The three parts of the view of type 3 to 6 as the view builds and places them, kept by the
// pool; false when a part has no builder for the type.
bool PlaceBranchTeeViewParts(std::uint32_t type, const BranchTeeSizes& z, GroupPool& groups,
                             PlacedParts& placed);

// The whole call of either code on its frame row.
std::int32_t DrawBranchTee(BranchTeeCode code, std::uint32_t type, const double* record,
                           KXGroup** out) noexcept;

}  // namespace ductform::gen::tee
