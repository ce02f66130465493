// The routines behind the round tee generators: the right-angled tee (plain, and with the branch
// turned 45 degrees out of the plane) and the tee that draws through it. The exports are one-line
// calls of these; a tee that draws through another calls the routine, never the export.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>
#include <string_view>

namespace ductform::gen::round {

// Which right-angled tee a call draws: the plain one, or the one whose branch is turned by 45
// degrees about the main's axis (eleven values; slots 9 and 10 must be 90).
struct RightTeeVariant {
    std::string_view code;
    bool branchTurned = false;
};

inline constexpr RightTeeVariant kPlainRightTee{"LJD450", false};
inline constexpr RightTeeVariant kTurnedRightTee{"LJD450y", true};

// The whole generator of the variant: entry steps, checks and drawing. 0 with the list in *out,
// or -1 with null there.
std::int32_t DrawRightTee(const RightTeeVariant& variant, std::uint32_t type, const double* record,
                          KXGroup** out) noexcept;

// The round tee of nine values (D1, D2, LL1, LL2, LL3, L1, L2, A2, D3): drawn at 90 degrees
// through the right-angled tee of the variant, and at 45 degrees (plain variant only) here.
struct TeeVariant {
    std::string_view code;
    const RightTeeVariant* right = nullptr;
    // The type of the right-angled tee for types 1-6 and the turn of its result in degrees.
    int rightType[6] = {};
    double turnDeg[6] = {};
    // The branch may leave at 45 degrees (the turned variant refuses it after the value check).
    bool fortyFive = false;
};

std::int32_t DrawTee(const TeeVariant& variant, std::uint32_t type, const double* record,
                     KXGroup** out) noexcept;

// The rearranged record the tee hands to its right-angled tee: D2, D1, L2, L1, LL2, LL1, LL3,
// D3, 0, 90, 90, with L1 already resolved from -99999.
struct RightTeeRecord {
    double values[11] = {};
};
RightTeeRecord RightRecordOf(const double* tee, double l1) noexcept;

// The 45-degree tee (types 1-6) from the checked record; the caller owns the list (null when
// nothing could be drawn or the cut of the branch reach in type 3 is out of range).
struct TeeSizes {
    double d1 = 0.0, d2 = 0.0, ll1 = 0.0, ll2 = 0.0, ll3 = 0.0, l1 = 0.0, l2 = 0.0;
};
KXGroup* FortyFiveTee(const TeeSizes& z, std::uint32_t type, bool customer) noexcept;

}  // namespace ductform::gen::round
