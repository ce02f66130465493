// Quick select's "similar" test: an object matches a sample when their KX_ATTR records hold the
// same attributes with the same values, leaving out length (S304) and height (S401), which
// differ along one route.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kxtool {

using AttributePairs = std::vector<std::pair<std::wstring, std::wstring>>;

// The ID and value of each attribute element of a KX_ATTR record (its header element 0 left
// out), without S304 and S401, in record order.
AttributePairs ComparedAttributes(const std::vector<std::wstring>& record);

// True when the candidate has as many pairs as the sample and, for each sample ID, the same ID
// with the same value. A sample without pairs matches nothing.
bool IsSimilar(const AttributePairs& sample, const AttributePairs& candidate);

}  // namespace kxtool
