// What the member builders of a support share: their arguments, the quantities they read from
// the definition, and the steps that place one member with its record and its mirrored back
// member.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"
#include "AddIn/KxSupport/route/member_record.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxsupport {

using MemberIds = std::vector<host::ObjectId>;

// One builder's work: its own copies of the definition and the record template, the placement
// and the caller's lists, which it appends to in creation order.
struct MemberBuild {
    host::ObjectId route;
    SupportDefinition definition;
    PlacementRecord placement;
    MemberIds& created;
    MemberRecord record;  // the template, filled again for each member
    MemberList& members;

    // p(X): the parameter's value, 0 when there is none.
    double Parameter(std::wstring_view name) const;
    // size(spec, side, swap): the spec's profile without a factor.
    double Size(const MemberSpec& spec, int side, bool swap) const;
    std::wstring Style(const std::wstring& role) const;
    // The plan angle from the origin to the direction point.
    double Facing() const;
    const host::Point3d& Origin() const { return placement.points[PlacementRecord::kOrigin]; }

    // Creates the member, records it and appends both; false when it cannot be created.
    bool Place(const host::Point3d& start, const host::Point3d& end, const std::wstring& style,
               const MemberSpec& spec, double rotation, int mirror, const std::wstring& text,
               host::ObjectId& id);
    // The back member of first: made again like it, mirrored across the plane through the origin
    // facing the direction point (or the level plane through the origin for a vertical duct),
    // recorded with first as its source.
    bool PlaceBack(host::ObjectId first, const host::Point3d& start, const host::Point3d& end,
                   const std::wstring& style, const MemberSpec& spec, double rotation, int mirror,
                   const std::wstring& text, bool vertical);
};

// The role words.
inline constexpr wchar_t kRoleRod[] = L"吊り棒";
inline constexpr wchar_t kRoleMain[] = L"主材";
inline constexpr wchar_t kRoleSecondary[] = L"副材";
inline constexpr wchar_t kRoleBrace[] = L"斜材";

bool IsRole(const std::wstring& name, std::wstring_view role);
bool IsBlank(const std::wstring& name);

}  // namespace kxsupport
