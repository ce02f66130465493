// The slope values of a sloped duct route that the reducer and transition records carry (L2, LS,
// AS): set by the duct palette, 0 unless set. They are also the engine's hopper length presets 1
// and 2 (not 0: they replace the hopper's length, preset 2 applied after preset 1) and its
// S-offset angle preset, under the setters the palette's drag handlers call. Main thread only;
// they live in the engine state.
#pragma once

void DuctCore_SetSlopeL2(double value);
void DuctCore_SetSlopeLS(double value);
void DuctCore_SetSlopeAS(double value);

void DuctCore_SetHopperLength1(double length);    // L2
void DuctCore_SetHopperLength2(double length);    // LS
void DuctCore_SetSOffsetAnglePreset(double angleDeg);  // AS
