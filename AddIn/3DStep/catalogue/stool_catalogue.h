// The step stool's steel: the member style names of the support template, gathered into a set
// that only grows while the add-in is loaded, and the size list of each of its two kinds, the
// catalogue's names in order that the set holds.
#pragma once

#include "host/base/text.h"

#include <set>
#include <string>

namespace step {

inline constexpr wchar_t kAngleKind[] = L"Ｌ形鋼";
inline constexpr wchar_t kSquareTubeKind[] = L"角形鋼";

// The template style names: exact comparison, each once.
using StyleNameSet = std::set<std::wstring>;

// Adds the member style names of the template to styles. The working drawing serves when the
// path names its file in any case (it is read, never released); otherwise the file is read into
// a side drawing. False, with "\nERROR:Unable to read a template file(%d)\n" (the read's status)
// on the command line, when it cannot be read; false without a line when it has no member style
// dictionary. True, also when the dictionary is empty.
bool CollectTemplateStyles(const std::wstring& templatePath, StyleNameSet& styles);

// The kind's sizes: the names of its catalogue below the steel catalogue folder in the order of
// their numbers, each the template styles hold (a name the catalogue lists twice comes twice).
// Empty for a missing or empty catalogue.
host::StringList StoolSizeList(const std::wstring& kind, const StyleNameSet& styles);

}  // namespace step
