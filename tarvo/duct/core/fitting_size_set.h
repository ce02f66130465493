// The current fitting size set the duct geometry routines read (size sets A and B and the rise),
// its one saved copy, which the add-in interface swaps in and out around a fitting it builds,
// and the 30-slot size record a fitting's geometry fills. Main thread only.
#pragma once

#include <array>

namespace tarvo::duct {

// Slots 0 to 29 of one fitting's sizes, 0 before a geometry routine fills them; the parameter
// writers take it by value and move slots into keys.
inline constexpr int kFittingSizeSlots = 30;
using FittingSizeRecord = std::array<double, kFittingSizeSlots>;

struct FittingSizeSet;
// The engine's current set (the geometry routines read it).
const FittingSizeSet& CurrentFittingSizes();

}  // namespace tarvo::duct

// Stores the seven numbers into the current set, in this argument order: note the diameters,
// B before A.
void DuctCore_SetFittingParams(double widthA, double widthB, double heightA, double heightB,
                               double diameterB, double diameterA, double rise);
// Copies the current set into the saved one; a second save before a restore overwrites the
// first.
void DuctCore_SaveFittingParams();
// Copies the saved set back into the current one (zeros when nothing was saved since load).
void DuctCore_RestoreFittingParams();

// Sets the slot and each size that is 0 or more; a negative argument keeps its value.
void DuctCore_SetSlotAndSizes(int slot, double widthA, double widthB, double heightA,
                              double heightB, double diameterA, double diameterB);
// Sets size set A (before the fitting) or B (after it) whole.
void DuctCore_SetSizeSetA(double width, double height, double diameter);
void DuctCore_SetSizeSetB(double width, double height, double diameter);
// The current size D2: the diameter of size set B.
double DuctCore_GetCurrentD2();

// The current sizes by index: 0 D1, 1 D2, 2 W1, 3 W2, 4 H1, 5 H2 (1 before the fitting, set A; 2
// after it, set B); any other index changes nothing.
void DuctCore_SetCurrentSize(double value, int index);
void DuctCore_SetCurrentD2(double value);
// D1, D2, W1, W2, H1, H2 in this order.
void DuctCore_GetSixSizes(double& d1, double& d2, double& w1, double& w2, double& h1, double& h2);

// The current duct sizes before (1, set A) and after (2, set B) the fitting, as the palette sets
// and reads them, each in its own argument order.
void DuctCore_SetCurrentSizes(double d1, double d2, double w1, double w2, double h1, double h2);
void DuctCore_SetCurrentSizes2(double w1, double h1, double d1, double w2, double h2, double d2);
void DuctCore_GetCurrentSizes(double& w1, double& h1, double& d1, double& w2, double& h2,
                              double& d2);
// Swaps W1 with H1 and W2 with H2 (the duct turned on its side); the second swaps W1 and H1 only.
void DuctCore_TurnCurrentSizes();
void DuctCore_TurnFirstSize();
