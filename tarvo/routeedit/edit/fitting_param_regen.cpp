#include "tarvo/routeedit/edit/fitting_param_regen.h"

#include "hostutil/xdata_core.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo::routeedit {
namespace {

FittingRegenerator& ShapeRegenerator()
{
    static FittingRegenerator regenerator = nullptr;
    return regenerator;
}

FittingRegenerator& InPlaceUpdater()
{
    static FittingRegenerator updater = nullptr;
    return updater;
}

// Until the route edit's fitting regeneration registers, a fitting keeps its parameters.
const StandInDeclaration kShapeRegeneratorRegistry{StandInKind::Registry, "RegenerateFittingShape",
                                                   owner::kRouteEditAccept,
                                                   [] { return ShapeRegenerator() != nullptr; }};
const StandInDeclaration kInPlaceUpdaterRegistry{StandInKind::Registry, "UpdateFittingBlockInPlace",
                                                 owner::kRouteEditAccept,
                                                 [] { return InPlaceUpdater() != nullptr; }};

}  // namespace

void SetFittingShapeRegenerator(FittingRegenerator regenerator)
{
    ShapeRegenerator() = regenerator;
}

void SetFittingInPlaceUpdater(FittingRegenerator updater)
{
    InPlaceUpdater() = updater;
}

void RegenerateFittingParams(const FittingRegeneration& regeneration, bool shapeFlag)
{
    host::StringList parameters =
        hostutil::XDataStrings(regeneration.fitting, L"KX_DUCTPARA").value_or(host::StringList());
    const FittingRegenerator regenerate = shapeFlag ? ShapeRegenerator() : InPlaceUpdater();
    if (regenerate != nullptr)
        regenerate(regeneration, parameters);
    if (regeneration.mode == kRegenerateDrawingPart)
        (void)hostutil::WriteXDataStrings(regeneration.fitting, L"KX_DUCTPARA", parameters);
}

}  // namespace tarvo::routeedit
