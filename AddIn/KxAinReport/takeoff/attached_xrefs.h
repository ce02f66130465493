// The external references attached directly to the current drawing, in the order of its
// reference graph: the one numbering by which the take-off names the external drawing of an
// item (number n is entry n - 1).
#pragma once

#include <string>
#include <vector>

namespace kxreport {

// The stored path of every reference block of the current drawing that can be opened; empty
// without a current drawing or when its reference graph cannot be read.
std::vector<std::wstring> ListAttachedXrefs();

}  // namespace kxreport
