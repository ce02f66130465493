// The engine values the fitting parameter writers put into every record's header: the display
// factor of single-line symbols (単線倍率) with its saved copy and its base, and the current elbow
// side (ELBRL). Main thread only; the factors live in the duct route state.
#pragma once

// Copies the saved display factor back into the display factor and returns it (0 until the
// engine set-up or DuctCore_ResetDisplayScale saved one).
double DuctCore_GetDisplayScale();
void DuctCore_SetDisplayScale(double factor);
// Display factor = base display factor (set by the engine set-up) x factor.
void DuctCore_ScaleDisplayFromBase(double factor);
// The engine set-up's base display-factor rule: the drawing scale's band factor (1 for scales 1
// to below 30, 1.25 for 30 to below 100, 1 for 100 to below 200, else 0.8) becomes the scale
// class factor, the base display factor is it times scale / 100, and the display factor and its
// saved copy are the base times the palette's symbol factor.
void DuctCore_SetDisplayScaleFromDrawing(double drawingScale, double symbolFactor);
// Saves the display factor for a later DuctCore_GetDisplayScale and returns it, unchanged.
double DuctCore_ResetDisplayScale();
// The elbow side the plain-elbow writer writes.
void DuctCore_SetElbowSide(int side);

// The double-line angle of the incline elbows from the shape (non-zero rectangular), the UPDOWN
// value and the direction: + 180 for a rectangular duct when "UPDOWN set" and "joined onto a
// route" (the engine's route-join flag) agree, for a round duct when UPDOWN is 0; then below 360
// once. Both elbows follow the same rule.
double DuctCore_GetInclineDownAngle(int shape, int upDown, double directionDeg);
double DuctCore_GetInclineUpAngle(int shape, int upDown, double directionDeg);
