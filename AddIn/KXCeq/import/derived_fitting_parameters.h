// The KX_DUCTPARA values of an imported duct fitting that follow from its CEQ geometry: lengths
// along its start or end, heights across its bend, radii and the angle of a bend, computed from
// the connection points, directions and sizes the CEQ reader stored on the element.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor: when a rule for the parameter name (R2, R3, R4, S2 ... Z4, A2,
// L1 ... L4) applies to the element's kind code and sub-code 2, value becomes the computed number
// written "%lf\n"; else value keeps the default the caller put there. No cursor: unchanged.
void DerivedFittingParameter(ExchangeState& state, const std::wstring& name, std::wstring& value);

}  // namespace kxceq
