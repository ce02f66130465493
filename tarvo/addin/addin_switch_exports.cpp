// The add-in interface's switches of the plug-in's own commands.
#include "tarvo/addin/addin_switch_exports.h"

#include "tarvo/addin/addin_state.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "host/base/result.h"

void KXAddinAutoCommParam(int mode, host::ObjectId part, host::Point3d point) noexcept
{
    (void)host::Guarded(0, [&] {
        tarvo::routeedit::RouteEditPresetValues& preset = tarvo::routeedit::RouteEditPreset();
        preset.mode = mode;
        preset.object = part;
        preset.point = point;
        return 0;
    });
}

int KXAddinGetVelmoSearchFL() noexcept
{
    return host::Guarded(0, [] { return tarvo::addin::AddinValues().searchFlag; });
}

void KXAddinSetVelmoSearchFL(int value) noexcept
{
    (void)host::Guarded(0, [&] {
        tarvo::addin::AddinValues().searchFlag = value;
        return 0;
    });
}

int KXAddinGetVelmoSectionFL() noexcept
{
    return host::Guarded(0, [] { return tarvo::section::PipeSections().addinSectionFlag; });
}

void KXAddinSetVelmoSectionFL(int value) noexcept
{
    (void)host::Guarded(0, [&] {
        tarvo::section::PipeSections().addinSectionFlag = value;
        return 0;
    });
}
