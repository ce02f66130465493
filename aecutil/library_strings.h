// The library's string table: one text, 100 "AecUtil", its own name. Registered on the first call
// of any export (a library linked at build time has no entry function of its own).
#pragma once

namespace aecutil {

inline constexpr unsigned kLibraryNameText = 100;

void EnsureLibraryStrings();

}  // namespace aecutil
