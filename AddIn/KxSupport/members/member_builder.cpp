/*
 * Reads the quantities a builder needs from its own copy of the definition, and turns each
 * requested member into a host member with a matching record. Place and PlaceBack follow the same
 * path: create the member, cut or mirror it, describe it, then append it. The record template is
 * shared by all members of one build and refilled for each. Nothing is appended for a member that
 * could not be created, so a builder can stop at the first failure and keep the earlier ones.
 */
#include "AddIn/KxSupport/members/member_builder.h"

#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/draw/member_styles.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/members/member_record_fill.h"
#include "AddIn/KxSupport/members/member_sizes.h"

#include "host/base/text.h"

namespace kxsupport {

namespace {

constexpr int kVerticalDuct = 4;

// Fills what both kinds of member have in common; the end points, cuts and mirror data are left to
// the caller.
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
    // The template is filled first and then copied into the list. It is not cleared in between,
    // and the two lists grow together so that the id and the record of a member are appended in
    // the same step.
    RecordMember(created, build.record);
    build.members.push_back(build.record);
    build.created.push_back(id);
}

}  // namespace

bool IsRole(const std::wstring& name, std::wstring_view role)
{
    // Only the name is trimmed, so the role word must be passed without surrounding blanks.
    return Trimmed(name) == role;
}

bool IsBlank(const std::wstring& name)
{
    return Trimmed(name).empty();
}

bool IsCatalogueA01P(const std::wstring& catalogue)
{
    // Only the case is evened out here; unlike in the role test, blanks around the name are not
    // removed.
    return host::ToUpperAscii(catalogue) == L"A01P";
}

void ApplyOverrideText(const std::wstring& text, double& value)
{
    // A blank text leaves value as it was, so the caller loads the default before applying the
    // override.
    if (!Trimmed(text).empty())
        value = ToNumber(Trimmed(text));
}

void ApplyOverrideText(const std::wstring& text, int& value)
{
    if (!Trimmed(text).empty())
        value = static_cast<int>(ToNumber(Trimmed(text)));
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
    // PlanAngle leaves the angle at 0 when the two points nearly coincide, so such a placement
    // faces along +x.
    double angle = 0.0;
    (void)PlanAngle(Origin(), placement.points[PlacementRecord::kDirection], angle);
    return angle;
}

CdExtensions MemberBuild::Extensions() const
{
    if (!IsRatioParameter(definition.parameters, L"CD")) {
        const double cd = Parameter(L"CD");
        // A CD that is no ratio is a plain length and holds for all four places alike.
        return {cd, cd, cd, cd};
    }
    const MemberSpec& ceiling = definition.specs[kCeilingSpec];
    const MemberSpec& lower = definition.specs[kLowerSpec];
    // The values go in by position, so their order must match the fields of CdExtensions: ceiling
    // right, lower right, ceiling left, lower left. Side 1 is the right and side 2 the left.
    return {ProfileSize(definition, ceiling, L"CD", 1, false),
            ProfileSize(definition, lower, L"CD", 1, false),
            ProfileSize(definition, ceiling, L"CD", 2, false),
            ProfileSize(definition, lower, L"CD", 2, false)};
}

const MemberSet* MemberBuild::SelectedSet() const
{
    if (definition.selectedSet < 0 ||
        static_cast<size_t>(definition.selectedSet) >= definition.memberSets.size())
        return nullptr;
    // Points into this build's own definition, so it is valid only as long as the build lives and
    // its list of sets is unchanged.
    return &definition.memberSets[static_cast<size_t>(definition.selectedSet)];
}

const SetOverride* MemberBuild::SelectedOverride(size_t specIndex) const
{
    const MemberSet* set = SelectedSet();
    // specIndex has to be a valid index of the set's overrides.
    return set == nullptr ? nullptr : &set->overrides[specIndex];
}

bool MemberBuild::Place(const host::Point3d& start, const host::Point3d& end,
                        const std::wstring& style, const MemberSpec& spec, double rotation,
                        int mirror, const std::wstring& text, host::ObjectId& id,
                        std::span<const EndCut> cuts)
{
    if (!CreateMember(start, end, style, rotation, mirror, id))
        return false;
    CreatedMember created = Describe(*this, id, style, spec, text);
    created.start = start;
    created.end = end;
    // A start cut goes to the A fields and any other to the B fields, so a second cut at the same
    // end replaces the first in the record. Without cuts these fields keep their defaults.
    for (const EndCut& cut : cuts) {
        (void)SetMemberEndPlane(id, cut.point, cut.normal, cut.end);
        (cut.end == kCutStart ? created.extraA : created.extraB) = cut.point;
        (cut.end == kCutStart ? created.vectorA : created.vectorB) = cut.normal;
    }
    Append(*this, id, created);
    return true;
}

bool MemberBuild::PlaceBack(host::ObjectId first, const host::Point3d& start,
                            const host::Point3d& end, const std::wstring& style,
                            const MemberSpec& spec, double rotation, int mirror,
                            const std::wstring& text, bool vertical)
{
    // The id stays local; a caller that needs it finds it as the last entry of created.
    host::ObjectId id;
    if (!CreateMember(start, end, style, rotation, mirror, id))
        return false;
    // Receives the plane from whichever mirror call runs, so that the record can keep it.
    host::Plane plane;
    if (vertical)
        (void)MirrorMemberZ(id, Origin(), &plane);
    else
        (void)MirrorMemberAcrossLine(id, Origin(), placement.points[PlacementRecord::kDirection],
                                     &plane);
    // Described only after mirroring, because start and end still hold the unmirrored position;
    // the recorded ends are read back from the member itself.
    CreatedMember created = Describe(*this, id, style, spec, text);
    created.source = first;
    created.mirror = plane;
    (void)MemberEndPoints(id, created.start, created.end);
    // A back member takes no cuts, so its extra points are simply its own ends.
    created.extraA = created.start;
    created.extraB = created.end;
    Append(*this, id, created);
    return true;
}

}  // namespace kxsupport
