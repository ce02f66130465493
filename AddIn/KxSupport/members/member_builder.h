// What the member builders of a support share: their arguments, the quantities they read from
// the definition, and the steps that place one member with its record and its mirrored back
// member.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"
#include "AddIn/KxSupport/route/member_record.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <span>
#include <string>
#include <vector>

namespace kxsupport {

using MemberIds = std::vector<host::ObjectId>;

// A cut at one end of a brace: the plane through point with the normal, at the start (kCutStart)
// or the end (kCutEnd). The record keeps the start's cut as extra point and vector A, the end's
// as B.
struct EndCut {
    host::Point3d point;
    host::Vector3d normal;
    int end = 0;
};

// The extensions by the parameter CD of a side member or brace at the top (by the ceiling
// member) and at the bottom (by the lower member), on the right and the left: the members'
// profile sizes times CD when CD is a ratio, else CD itself.
struct CdExtensions {
    double ceilingRight = 0.0;  // cR
    double lowerRight = 0.0;    // lR
    double ceilingLeft = 0.0;   // cL
    double lowerLeft = 0.0;     // lL
};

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
    CdExtensions Extensions() const;
    // The selected member set, or null when the definition has none or none is selected.
    const MemberSet* SelectedSet() const;
    // The selected member set's override texts of the spec; null without a selected set.
    const SetOverride* SelectedOverride(size_t specIndex) const;

    // Creates the member, cuts its ends, records it and appends both; false when it cannot be
    // created.
    bool Place(const host::Point3d& start, const host::Point3d& end, const std::wstring& style,
               const MemberSpec& spec, double rotation, int mirror, const std::wstring& text,
               host::ObjectId& id, std::span<const EndCut> cuts = {});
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

// The member texts of the side members and the braces, which several builders make.
inline constexpr wchar_t kSideMemberText[] = L"側部材";
inline constexpr wchar_t kBraceText[] = L"斜部材";
// Braces keep this far from the members they meet.
inline constexpr double kBraceGap = 10.0;

bool IsRole(const std::wstring& name, std::wstring_view role);
bool IsBlank(const std::wstring& name);
// The catalogue type A01P, whatever its case, whose members sit differently.
bool IsCatalogueA01P(const std::wstring& catalogue);
// The override text read as a number into value when it is not blank.
void ApplyOverrideText(const std::wstring& text, double& value);
void ApplyOverrideText(const std::wstring& text, int& value);

inline host::Point3d AtHeight(host::Point3d point, double z)
{
    point.z = z;
    return point;
}

}  // namespace kxsupport
