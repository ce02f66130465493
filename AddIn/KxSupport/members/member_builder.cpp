#include "AddIn/KxSupport/members/member_builder.h"

#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/draw/member_styles.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_record_fill.h"
#include "AddIn/KxSupport/members/member_sizes.h"

namespace kxsupport {

namespace {

constexpr int kVerticalDuct = 4;

CreatedMember Describe(const MemberBuild& build, host::ObjectId id, const std::wstring& style,
                       const MemberSpec& spec, const std::wstring& text)
{
    CreatedMember created;
    created.member = id;
    created.style = style;
    created.base = build.Origin();
    created.baseHeight = build.record.routeBottom;
    created.text = text;
    created.spec = spec;
    // The dialog shows the creation level for vertical-duct supports only.
    if (build.definition.direction == kVerticalDuct)
        created.creationLevel = ShortNumberText(build.definition.creationLevel);
    return created;
}

void Append(MemberBuild& build, host::ObjectId id, const CreatedMember& created)
{
    RecordMember(created, build.record);
    build.members.push_back(build.record);
    build.created.push_back(id);
}

}  // namespace

bool IsRole(const std::wstring& name, std::wstring_view role)
{
    return Trimmed(name) == role;
}

bool IsBlank(const std::wstring& name)
{
    return Trimmed(name).empty();
}

double MemberBuild::Parameter(std::wstring_view name) const
{
    return EvalParameter(definition.parameters, name);
}

double MemberBuild::Size(const MemberSpec& spec, int side, bool swap) const
{
    return ProfileSize(definition, spec, {}, side, swap);
}

std::wstring MemberBuild::Style(const std::wstring& role) const
{
    return ResolveStyle(role, definition);
}

double MemberBuild::Facing() const
{
    double angle = 0.0;
    (void)PlanAngle(Origin(), placement.points[PlacementRecord::kDirection], angle);
    return angle;
}

bool MemberBuild::Place(const host::Point3d& start, const host::Point3d& end,
                        const std::wstring& style, const MemberSpec& spec, double rotation,
                        int mirror, const std::wstring& text, host::ObjectId& id)
{
    if (!CreateMember(start, end, style, rotation, mirror, id))
        return false;
    CreatedMember created = Describe(*this, id, style, spec, text);
    created.start = start;
    created.end = end;
    Append(*this, id, created);
    return true;
}

bool MemberBuild::PlaceBack(host::ObjectId first, const host::Point3d& start,
                            const host::Point3d& end, const std::wstring& style,
                            const MemberSpec& spec, double rotation, int mirror,
                            const std::wstring& text, bool vertical)
{
    host::ObjectId id;
    if (!CreateMember(start, end, style, rotation, mirror, id))
        return false;
    host::Plane plane;
    if (vertical)
        (void)MirrorMemberZ(id, Origin(), &plane);
    else
        (void)MirrorMemberAcrossLine(id, Origin(), placement.points[PlacementRecord::kDirection],
                                     &plane);
    CreatedMember created = Describe(*this, id, style, spec, text);
    created.source = first;
    created.mirror = plane;
    (void)MemberEndPoints(id, created.start, created.end);
    created.extraA = created.start;
    created.extraB = created.end;
    Append(*this, id, created);
    return true;
}

}  // namespace kxsupport
