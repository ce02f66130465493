// The engine values the fitting parameter writers put into every record's header: the display
// factor of single-line symbols (単線倍率) and the current elbow side (ELBRL). Main thread only.
#pragma once

// The drawing scale factor times the global factor, as the symbol builders last set it; 0 until
// set (symbols are then not scaled).
double DuctCore_GetDisplayScale();
void DuctCore_SetDisplayScale(double factor);
// The elbow side the plain-elbow writer writes.
void DuctCore_SetElbowSide(int side);
