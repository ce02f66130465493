/*
 * Draws one support from its route, definition and placement, asking for the wall point first
 * where the direction is 2 or 4. The 2D symbol precedes the 3D members because its placement, id
 * list and symbol id are handed on to them. Grouping comes last, as it needs the complete id list.
 */
#include "AddIn/KxSupport/draw2d/support_place.h"

#include "AddIn/KxSupport/draw/support_drawing.h"
#include "AddIn/KxSupport/draw2d/support_symbol.h"
#include "AddIn/KxSupport/members/member_creation.h"

#include "host/editor/prompts.h"

namespace kxsupport {

bool AskWallDirection(PlacementRecord& placement)
{
    host::PromptOptions options;
    options.prompt = L"\n壁方向を指示";
    options.flags = host::kNoNull;
    const host::Answer<host::Point3d> answer = host::PromptPoint(options);
    if (answer.status != host::Status::Normal)
        return false;
    placement.points[PlacementRecord::kWallPoint] = {answer.value.x, answer.value.y, 0.0};
    return true;
}

// The placement is a copy, so points written by the symbol step reach the 3D step but not the
// caller.
bool DrawSupport(host::ObjectId route, const SupportDefinition& definition,
                 PlacementRecord placement)
{
    MemberIds ids;
    SetNonStandardSupport(definition.nonStandard);
    host::ObjectId symbol;
    if (definition.direction == 4) {
        if (!DrawVerticalSymbol(route, definition, placement, ids, symbol))
            return false;
        if (!DrawVertical3D(route, definition, placement, ids, symbol))
            return false;
    } else {
        if (!DrawHorizontalSymbol(route, definition, placement, ids, symbol))
            return false;
        if (!DrawHorizontal3D(route, definition, placement, ids, symbol))
            return false;
    }
    if (!definition.nonStandard && !GroupEntities(ids))
        return false;
    return true;
}

bool PlaceSupport(host::ObjectId route, int direction, const SupportDefinition& definition,
                  PlacementRecord& placement)
{
    // The question depends on the direction argument while DrawSupport branches on
    // definition.direction, so callers must keep the two equal.
    if ((direction == 2 || direction == 4) && !AskWallDirection(placement))
        return false;
    return DrawSupport(route, definition, placement);
}

}  // namespace kxsupport
