// The parameter list of a placed variable duct fitting: the directions of its connection arms,
// worked out from the insertion angle and the part's sizes, the caller's measured arms or an
// existing fitting's items, followed by the list's head and size items. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <array>
#include <string>

// Builds the list of the state's current part into out: the arm angles (degrees) for insertion
// angle x, taken from arms when given (four values), else from an existing fitting (a placed
// symbol block keeps its stored arms; a re-derivation reads its items), else from the code's
// rule; then DuctParts_MakeParaStrings. fitting may be null. 0.
int DuctParts_GetArmAngles(host::StringList& out, host::ObjectId fitting, double x,
                           const double* arms);
// Appends the list's items for code at insertion angle x with arms a0 .. a3 (degrees) to out,
// from the state's kind, shape, view, material and size table; the kept hopper items are used
// once and emptied. 0.
int DuctParts_MakeParaStrings(host::StringList& out, std::wstring code, double x,
                              const std::array<double, 4>& arms);

namespace tarvo::duct {

// The list of a rotated or mirrored fitting derived again from its own items at insertion angle
// x: the code, version and kind the fitting generator holds stand in for the part state's for the
// call, with the re-derivation flag set; the part state is as it was afterwards. 0.
int RederiveArmAngles(host::StringList& out, host::ObjectId fitting, double x);

}  // namespace tarvo::duct
