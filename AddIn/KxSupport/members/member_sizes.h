// The sizes the member layouts keep clear of: a member style's profile, a member spec's member
// measured across or along its turn, the clearances between a duct and the members around it,
// and plan points moved by half a member's size.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxsupport {

// The member specs by their place in SupportDefinition::specs.
inline constexpr size_t kCeilingSpec = 0;
inline constexpr size_t kSideSpec = 1;
inline constexpr size_t kLowerSpec = 2;
inline constexpr size_t kUpperSpec = 3;
inline constexpr size_t kDiagonalSpec = 4;

// The widest and the highest extent of the working drawing's member style of that name (0 and 0
// to begin with); false when the drawing has no such style.
bool ProfileExtents(const std::wstring& style, double& width, double& height);

// The profile of the spec's member (side 1: its right member when given, turned by its right
// rotation; side 2: the left ones), its width when swap (inverted for a turn in [90, 180) or
// [270, 360) degrees) else its height, times the named parameter (1 when no name is given); 0
// without a member or a style.
double ProfileSize(const SupportDefinition& definition, const MemberSpec& spec,
                   const std::wstring& factorParameter, int side, bool swap);

// Whether one of the spec's member, right member and left member is the role (trimmed, exact).
bool SpecHasRole(const MemberSpec& spec, std::wstring_view role);

// The clearances a builder keeps on either side of the duct for the spec in its mode (1, 2, 3, 4
// or another), each half the route width and more by the members and parameters around it.
// False, both half the width, when a wall support's route ends cannot be had.
bool HangerClearances(host::ObjectId route, const SupportDefinition& definition,
                      const MemberSpec& spec, const PlacementRecord& placement, double& first,
                      double& second, int mode);

// Moves the point by half the width's size in the plan, along the angle or, with against,
// opposite it; the moved point is at height 0. A width of 0 leaves the point as it is.
bool ShiftHalfWidth(host::Point3d& point, bool against, double angle, double width);

// Moves the point in the plan by half the first main member's size (of the lower, side and upper
// specs, in that order) and half the spec's size on the side (0: the side of its secondary member
// or brace).
bool ShiftByMembers(host::Point3d& point, bool against, double angle,
                    const SupportDefinition& definition, const MemberSpec& spec, int side);

}  // namespace kxsupport
