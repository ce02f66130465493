// The calculation-area layers of the ventilation divisions (the N-value and the gas-use layer),
// switched together by KX_CAL_LAYERON and KX_CAL_LAYEROFF and around the ventilation command.
#pragma once

namespace kxcal {

// Switches each calculation-area layer of the working drawing on (on true) or off; a layer the
// drawing lacks, or whose name text is empty, is left alone (none is created).
void SwitchCalculationAreaLayers(bool on);

// The command bodies: both layers on; both off; the ventilation command with the layers on
// while it runs and off when it returns.
void RunLayersOn();
void RunLayersOff();
void RunVentilationWithAreaLayers();

}  // namespace kxcal
