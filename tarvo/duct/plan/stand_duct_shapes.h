// The shapes of a vertical duct (riser) seen from above: the bare section and the framed symbol
// drawn at duct size, the single-line square or circle, and the plain symbol with its cross.
// Sizes in drawing units; angles in degrees. The block origin is the duct's centre.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"

namespace tarvo::duct::plan {

// The duct sizes a riser is drawn with: diameter, width and height (the engine's size texts read
// as numbers).
struct StandDuctSizes {
    double diameter = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The engine's current size texts of the duct being drawn, read as numbers (0 when a text does
// not parse).
StandDuctSizes CurrentStandDuctSizes();

// The bare section: rectangular the four lines UL-UR, UL-LL, LL-LR, UR-LR of the width along X
// and the height along Y; round one circle of radius diameter / 2.
PlanSymbolShape StandDuctSectionShape(bool rectangular, const StandDuctSizes& sizes);

// The symbol at duct size. Rectangular: the height along X and the width along Y; drawn the
// outline O1-O2, O1-O3, O3-O4, O2-O4, the frame 25 further out Z1-Z2, Z1-Z3, Z3-Z4, Z2-Z4 and the
// two mark lines of symbolKind; hidden the outline again. Round: the two mark lines and two
// circles (drawn, hidden) of radius diameter / 2.
PlanSymbolShape StandDuctSymbolShape(bool rectangular, const StandDuctSizes& sizes, int symbolKind,
                                     double angleDeg);

// The single-line symbol: rectangular the sides TL-TR, TL-BL, BL-BR, TR-BR of the 200 square
// turned by directionDeg; round one circle of radius 80 (the direction does not turn it).
PlanSymbolShape SimpleStandDuctShape(bool rectangular, double directionDeg);

// The plain symbol. Rectangular: drawn TL-TR, TL-BL, BL-BR, TR-BR and the two cross lines of
// symbolType (the diagonals for type 0), hidden the four sides again; the section follows the
// symbol point routine's plain form. Round: the two cross lines and two circles (drawn, hidden)
// of radius 80 with fixedSize, else diameter / 2.
PlanSymbolShape StandDuctPlainShape(bool rectangular, const StandDuctSizes& sizes, int symbolType,
                                    double angleDeg, bool fixedSize);

}  // namespace tarvo::duct::plan
