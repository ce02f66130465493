// The parametric-part dispatcher: the one installed drawer, none until the parametric-part library
// is linked.
#include "tarvo/app/progparts/param_part_draw.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo::progparts {
namespace {

// Main thread only; reset with the plug-in's process state.
ParamPartDrawer& InstalledDrawer()
{
    static ParamPartDrawer drawer = nullptr;
    return drawer;
}

}  // namespace

void SetParamPartDrawer(ParamPartDrawer drawer)
{
    InstalledDrawer() = drawer;
}

void ResetParamPartDrawer()
{
    InstalledDrawer() = nullptr;
}

}  // namespace tarvo::progparts

int ParamPart_DrawByCode(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, double scale, int view)
{
    const tarvo::progparts::ParamPartDrawer drawer = tarvo::progparts::InstalledDrawer();
    return drawer != nullptr ? drawer(partCode, blockDefinition, values, scale, view) : -1;
}

namespace {

// The registry entries of this file: each answers failure until its engine registers.
const tarvo::StandInDeclaration kParamPartDrawerRegistry{
    tarvo::StandInKind::Registry, "ParamPart_DrawByCode", tarvo::owner::kParametricDispatcher,
    [] { return tarvo::progparts::InstalledDrawer() != nullptr; }};

}  // namespace
