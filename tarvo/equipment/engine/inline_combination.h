// A route part table that names a combination of parts resolved against the pipe route it goes
// into: its only row, the parts joined by "+", with an extra turn after "@".
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::equipment {

struct InlineCombination {
    host::StringList parts;   // the pieces between the "+", as written
    double extraAngle = 0;    // degrees after "@"; 0 without one
};

// The combination of the table's rows: the first row's text before "@" split at "+", the number
// after "@" the extra angle. nullopt (no combination) for more than one row, no row, or fewer
// than two pieces.
std::optional<InlineCombination> ParseInlineCombination(const host::StringList& rows);

}  // namespace tarvo::equipment
