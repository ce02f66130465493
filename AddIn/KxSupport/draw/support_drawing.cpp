/*
 * Runs the drawing of one support from route to member list. Both drivers prepare a record, fill
 * the route's size into their own copy of the definition, import styles, run their builders and
 * write the collected members to the symbol. The horizontal driver also needs the route's levels
 * and the set overrides, whereas the vertical one needs an outline computed from the route. The
 * builders share the created ids and the member list, which grow from one call to the next.
 */
#include "AddIn/KxSupport/draw/support_drawing.h"

#include "AddIn/KxSupport/draw/member_styles.h"
#include "AddIn/KxSupport/draw/route_fill.h"
#include "AddIn/KxSupport/members/vertical_corners.h"
#include "AddIn/KxSupport/route/member_list_writer.h"

namespace kxsupport {

namespace {

// The order fixes the order of the records in the member list.
constexpr MemberBuilder kHorizontalBuilders[] = {&BuildCeiling, &BuildLower, &BuildUpper,
                                                 &BuildSide, &BuildDiagonal};
// There is no ceiling builder in this list, so a vertical support gets its members from four
// builders and not five.
constexpr MemberBuilder kVerticalBuilders[] = {&BuildVerticalLower, &BuildVerticalUpper,
                                               &BuildVerticalSide, &BuildVerticalDiagonal};

}  // namespace

std::span<const MemberBuilder> HorizontalBuilders()
{
    return kHorizontalBuilders;
}

std::span<const MemberBuilder> VerticalBuilders()
{
    return kVerticalBuilders;
}

void RunBuilders(std::span<const MemberBuilder> builders, host::ObjectId route,
                 const SupportDefinition& definition, const PlacementRecord& placement,
                 MemberIds& created, const MemberRecord& record, MemberList& members)
{
    // The result is ignored so that a failing builder does not keep the later ones from running.
    for (MemberBuilder builder : builders)
        (void)builder(route, definition, placement, created, record, members);
}

bool DrawHorizontal3D(host::ObjectId route, SupportDefinition definition,
                      const PlacementRecord& placement, MemberIds& created, host::ObjectId symbol)
{
    const MemberRecord record = MemberRecordTemplate(symbol, route);
    const int kind = FillRouteSize(route, definition);
    if (kind == -1)
        return false;
    // Must follow FillRouteSize, which supplies both the kind and the width used here.
    FillRouteLevels(route, kind, definition);
    ImportAllStyles(definition);
    // Changes the by-value copy, so the caller's definition keeps its own angles. It has to come
    // before RunBuilders, since the builders read the specs from this copy.
    ApplyPatternOverrides(definition);
    MemberList members;
    RunBuilders(HorizontalBuilders(), route, definition, placement, created, record, members);
    WriteMemberList(symbol, members);
    return true;
}

bool DrawVertical3D(host::ObjectId route, SupportDefinition definition,
                    const PlacementRecord& placement, MemberIds& created, host::ObjectId symbol)
{
    const MemberRecord record = MemberRecordTemplate(symbol, route);
    if (FillRouteSize(route, definition) == -1)
        return false;
    ImportAllStyles(definition);
    // The caller's placement is const, so the corners go into a copy, and the builders are given
    // that copy in place of the original.
    PlacementRecord outline = placement;
    // Styles may already have been imported when this fails, but no builder has run and no member
    // list is written.
    if (!VerticalCorners(route, definition, outline))
        return false;
    MemberList members;
    RunBuilders(VerticalBuilders(), route, definition, outline, created, record, members);
    WriteMemberList(symbol, members);
    return true;
}

}  // namespace kxsupport
