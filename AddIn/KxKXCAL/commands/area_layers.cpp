// The calculation-area layer switches.
#include "AddIn/KxKXCAL/commands/area_layers.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/ventilation/kanki_command.h"
#include "hostutil/entities.h"

#include <string>

namespace kxcal {

void SwitchCalculationAreaLayers(bool on)
{
    for (const unsigned id : {res::kNValueDivisionLayer, res::kGasDivisionLayer}) {
        const std::wstring layer = LoadText(id);
        if (!layer.empty())
            (void)ApiComn_SetLayerOnOff(layer.c_str(), !on);
    }
}

void RunLayersOn()
{
    SwitchCalculationAreaLayers(true);
}

void RunLayersOff()
{
    SwitchCalculationAreaLayers(false);
}

void RunVentilationWithAreaLayers()
{
    // The divisions are drawn and picked on these layers, so they show while the command runs.
    SwitchCalculationAreaLayers(true);
    (void)Kanki_RunCommand();
    SwitchCalculationAreaLayers(false);
}

}  // namespace kxcal
