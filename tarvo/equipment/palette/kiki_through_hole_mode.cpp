// The through-hole mode of a placement, from the parts list's choice.
#include "tarvo/equipment/palette/kiki_through_hole_mode.h"

#include "tarvo/common/chosen_part.h"

namespace tarvo::equipment {
namespace {

constexpr int kVariablePartPalette = 5;

}  // namespace

bool ThroughHoleMode(int paletteKind)
{
    return paletteKind == kVariablePartPalette && tarvo::ChosenPart().PenetrationLayoutFlag != 0;
}

}  // namespace tarvo::equipment
