// The add-in's own string table. The add-in has no language module: its texts are its own,
// registered once for this module.
#pragma once

#include <string>

namespace kxplot {

namespace res {
inline constexpr unsigned kModuleName = 100;  // KXPlotImage
}  // namespace res

// Registers the table for the module (once per load).
void RegisterStrings();
// The text with this id; empty when the table has none.
std::wstring LoadText(unsigned id);

}  // namespace kxplot
