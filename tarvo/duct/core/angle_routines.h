// The rounding and angle routines the duct, cable-rack and equipment engines share: rounding to
// 0.001 before any trigonometry, the slope tangent of a direction, polar components and the small
// roundings of lengths and angles. Angles are degrees unless a name says radians.
#pragma once

#include "tarvo/common/routines/number_texts.h"


// The whole part of value when it is a multiple of 50, else the next multiple of 50 above it
// (120.9 gives 150). Meant for the non-negative coordinate differences its callers pass.
double DuctCore_RoundUpTo50(double value);

// Steps value down by 1 while it exceeds 90, then up by 1 while it is below 0 (135.5 gives 89.5:
// a step, not a fold).
double DuctCore_StepAngleInto90(double value);

// value with its fraction rounded to seven decimals; a whole value comes back unchanged.
double DuctCore_RoundFraction7(double value);

// value rounded by the real-precision setting (実数精度桁数, 8 unless set): with a setting other
// than 0 the number the formatted text with that many digits reads as; with 0 mode 1 cuts toward
// zero, mode 3 returns value and mode 0 (any other) rounds halves away from zero.
double DuctCore_RoundByPrecision(double value, int mode);

// The tangent of the plan slope of a direction: angleDeg is rounded to a whole degree and folded
// into one turn; 0, 90, 180 and 270 give 0; otherwise the tangent of the angle measured from the
// nearer end of its half turn, negative from 180 on (30 and 150 give 0.577.., 210 gives -0.577..).
double DuctCore_GetSlopeTangent(double angleDeg);

// x = |length cos angle|, y = length sin angle, the angle taken as given (no folding or rounding).
void DuctCore_PolarComponents(double angleDeg, double length, double& x, double& y);
