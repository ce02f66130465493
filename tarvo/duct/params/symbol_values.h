// The engine values the fitting parameter writers put into every record's header: the display
// factor of single-line symbols (単線倍率) and the current elbow side (ELBRL). Main thread only.
#pragma once

// The drawing scale factor times the global factor, as the symbol builders last set it; 0 until
// set (symbols are then not scaled).
double DuctCore_GetDisplayScale();
void DuctCore_SetDisplayScale(double factor);
// The elbow side the plain-elbow writer writes.
void DuctCore_SetElbowSide(int side);

// The double-line angle of the incline elbows from the shape (non-zero rectangular), the UPDOWN
// value and the direction: + 180 for a rectangular duct when "UPDOWN set" and "joined onto a
// route" (the engine's route-join flag) agree, for a round duct when UPDOWN is 0; then below 360
// once. Both elbows follow the same rule.
double DuctCore_GetInclineDownAngle(int shape, int upDown, double directionDeg);
double DuctCore_GetInclineUpAngle(int shape, int upDown, double directionDeg);
