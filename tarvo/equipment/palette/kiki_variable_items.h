// The parameter items of a variable part placed from the variable-part palette: each parameter
// id of the dialog takes its value, whole numbers without decimals.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CKikiDlg;

namespace tarvo::equipment {

// The height a variable part's attribute list is read with: the palette's height, but for the
// customer variant's air terminal placed on its top face, not at the side and not on a duct
// route piece or symbol (located of link kind 2 named "RT" or "RB"), with more than two
// parameters, the palette's height less the third parameter.
double VariablePartListHeight(const CKikiDlg& palette, host::ObjectId located);

// "%ld" when the value is whole to within 0.01, else "%.2lf".
std::wstring VariableParameterText(double value);

// The items of KikiPlacement().variablePart.paramIds take the values in hand (items the list
// lacks are not added); with an outline picked, SSW0 and SSL0 take the outline's reference and
// other side lengths.
void WriteVariablePartItems(host::StringList& attributes);

}  // namespace tarvo::equipment
