// The variable-part commands: KX_KIKI_VARIABLE opens the dimension dialog for the part chosen in
// the library, KX_KIKI_VARIABLE_EDIT for a placed part, KX_KIKI_VARIABLE_HEIGHT again with a
// height picked in the drawing, and KX_KIKI_VARIABLE_OK (the dialog's OK) takes its values over:
// into the placed part being edited, or into the variable-part palette whose drag places a new
// part. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::equipment {

void RunKikiVariableCommand();
void RunKikiVariableEditCommand();
void RunKikiVariableHeightCommand();
void RunKikiVariableOkCommand();

// The part's height from the dialog's parameters: the value of id SSH0 when it is 0.1 or more,
// else the sum of the values named "H2" and "BH", but 0 for the symbol code "P363".
double VariablePartHeight(const host::StringList& ids, const host::StringList& names,
                          const host::StringList& values, const std::wstring& symbolCode);
// The value of id SSW0; 0 without it.
double VariablePartWidth(const host::StringList& ids, const host::StringList& values);

}  // namespace tarvo::equipment
