// The isometric symbols of the RBR parts of a conversion: each drawn from the parts library in
// the variant its apparent angle in the view asks for (an SE part always from its side views),
// turned out of the plan by its view code, styled and recorded as its plan part and lifted to its
// height. A parametric part (no drawing, a name beginning "P") is built by the main plug-in from
// its parameter table; a part whose block cannot be had gets a copy of its own block instead.
#pragma once

#include <string>

namespace kxisopipe {

// The variant of the drawing: the part's own view vv ("01" ...) when its apparent angle w is
// exactly 90 or vv is "05" or "06", else "05".
std::wstring RbrVariant(int apparentDegrees, const std::wstring& view);

// The size of the drawing's name: "AxB" with the larger number first.
std::wstring RbrSizeText(const std::wstring& size);

// Over the conversion's RbrIds in order: each symbol made goes with its part into SymbolSrcIds,
// SymbolIsoIds and IsoObjIds. Nothing without a route-parts folder.
void PlaceRbrSymbols();

}  // namespace kxisopipe
