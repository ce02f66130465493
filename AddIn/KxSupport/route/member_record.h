// The record of one steel member of a support, made while the members are created and written as
// the support symbol's KX_STEEL member list. Other parts of the system read KX_STEEL by field
// position, so the slot layout here is fixed.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxsupport {

// Slots 0 to 32; slots 2 and 3 (the route heights from S401 and SELV) are reals kept apart, their
// text slots stay empty.
struct MemberRecord {
    static constexpr size_t kSlots = 33;
    std::array<std::wstring, kSlots> slots;
    double routeBottom = 0.0;  // slot 2
    double routeTop = 0.0;     // slot 3
};

using MemberList = std::vector<MemberRecord>;

// Slot numbers the writers need by name.
inline constexpr size_t kSlotMemberHandle = 4;
inline constexpr size_t kSlotBackMember = 26;
inline constexpr size_t kSlotPlaneCoefficients = 30;

// "%.10g", with anything closer to 0 than 1e-11 written "0".
std::wstring MemberNumberText(double value);
// Three number texts joined by ",".
std::wstring MemberPointText(const host::Point3d& point);

// One KX_STEEL element: 32 fields joined by "|" with no final "|" (the plane coefficients of
// slot 30 are not written).
std::wstring SteelElement(const MemberRecord& record);

}  // namespace kxsupport
