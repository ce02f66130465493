// The cable-rack route commands besides the drawing command.
#include "tarvo/rack/palette/rack_route_commands.h"

#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_view_drag.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"

namespace tarvo::rack {
void RootCRackCommand()
{
    ShowCRackView();
    if (const PaletteCalls* bar = FindPaletteCalls(PaletteKind::MainDialogBar);
        bar != nullptr && bar->showCableRackPage)
        bar->showCableRackPage();
    MakeCRackCommand();
}

RackBeamChange& RackBeamChangeRoutine()
{
    static RackBeamChange change;  // main thread only; filled at load by the route engine
    return change;
}

void ChangeCRackCommand()
{
    host::ObjectIdList picked;
    const host::Status status = KxceComn_PickLinkedObjects(
        L"\r\nｹｰﾌﾞﾙﾗｯｸ経路を選択:", picked, {kRackRouteKind}, 0, false, 1);
    if (status != host::Status::Normal || picked.empty())
        return;
    const host::ObjectId group = RuleComn_getGroupID(picked.front(), kRackRouteKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0 || members.empty())
        return;
    if (const RackBeamChange& change = RackBeamChangeRoutine())
        change(picked.front());
}

}  // namespace tarvo::rack
