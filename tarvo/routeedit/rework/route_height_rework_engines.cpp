// The height engines' slots and their filling at load.
#include "tarvo/routeedit/rework/route_height_rework_engines.h"

#include "tarvo/duct/rework/height_change.h"
#include "tarvo/flexduct/rework/flex_height_change.h"
#include "tarvo/pipe/edit/pipe_height_change.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::StandInDeclaration kPipeHeight45{
    tarvo::StandInKind::Registry, "PipeComn_PipeHeight45Change", tarvo::owner::kRouteReworkMenu,
    [] { return tarvo::routeedit::HeightEngines().pipeChange45 != nullptr; }};
const tarvo::StandInDeclaration kDuctHeight45{
    tarvo::StandInKind::Registry, "DuctCore_ChangeDuctHeight45", tarvo::owner::kRouteReworkMenu,
    [] { return tarvo::routeedit::HeightEngines().ductChange45 != nullptr; }};

}  // namespace

namespace tarvo::routeedit {

RouteHeightEngines& HeightEngines()
{
    static RouteHeightEngines engines;
    return engines;
}

void ResetRouteHeightEngines()
{
    HeightEngines() = {};
}

void InstallRouteHeightEngines()
{
    RouteHeightEngines& engines = HeightEngines();
    engines.pipeChange = &PipeComn_PipeHeightChange;
    engines.ductChange = &DuctCore_ChangeDuctHeight;
    engines.flexChange = &KDuctCore_ChangeHeight;
}

}  // namespace tarvo::routeedit
