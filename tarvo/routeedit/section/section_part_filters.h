// Which parts belong in a part's section by height: parts far from both heights of a band are
// dropped, and the support value of an equipment port (its SPP record) says at which height a
// connected part may meet it.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

// Removes, last to first, every listed part that is not equipment and has no $SSP when its S401
// is, by truncated absolute difference, more than 1 away from both heights.
void DropPartsOutsideHeights(double heightA, double heightB, host::ObjectIdList& ids);

namespace tarvo::section {

// The support value of a sixth SPP field: an integer, or an attribute of owner followed by "/",
// "x", "+" or "-" and an integer (the first of those found after the first character, in that
// order). An unset attribute reads 0; a division by 0 keeps the attribute's own value. nullopt
// for "-" (no rule).
std::optional<int> ResolveSupportValue(const std::wstring& text, host::ObjectId owner);

// The support field of an equipment port: "SPP<number>", else "SPPX"; the sixth comma field of
// it, nullopt when neither is set or the record has fewer than six fields.
std::optional<std::wstring> SupportFieldOf(host::ObjectId equipment, int portNumber);

}  // namespace tarvo::section
