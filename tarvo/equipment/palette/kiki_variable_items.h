// The parameter items of a variable part placed from the variable-part palette: each parameter
// id of the dialog takes its value, whole numbers without decimals.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::equipment {

// "%ld" when the value is whole to within 0.01, else "%.2lf".
std::wstring VariableParameterText(double value);

// The items of KikiPlacement().variablePart.paramIds take the values in hand (items the list
// lacks are not added); with an outline picked, SSW0 and SSL0 take the outline's reference and
// other side lengths.
void WriteVariablePartItems(host::StringList& attributes);

}  // namespace tarvo::equipment
