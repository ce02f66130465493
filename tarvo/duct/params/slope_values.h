// The slope values of a sloped duct route that the reducer and transition records carry (L2, LS,
// AS): set by the duct palette, 0 unless set. Main thread only; they live in the engine state.
#pragma once

void DuctCore_SetSlopeL2(double value);
void DuctCore_SetSlopeLS(double value);
void DuctCore_SetSlopeAS(double value);
