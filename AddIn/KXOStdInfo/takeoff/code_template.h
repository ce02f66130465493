// CI-NET code templates: a 14-character code, "&", one character that is skipped, then arguments
// joined by "," (quoted texts, numbers, the size tokens SSL0, SSW0 and SSH0 and other texts). A
// template expands with the sizes of a take-off row or of the take-off list's line; any other text
// is a finished code.
#pragma once

#include "AddIn/KXOStdInfo/info/info_groups.h"
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"

#include <string>

namespace kxostd {

// Where the size tokens take their values from: a row's fields 6, 8 and 10 as whole numbers, or
// the list line's columns 6, 8 and 10 as shown.
struct SizeSource {
    const InfoRecord* row = nullptr;
    const TakeoffLine* line = nullptr;
};

// The code of the template: unchanged when it is no template (under 15 characters or no "&" as
// its 15th); its first 15 characters when it has no arguments; else those and the arguments
// expanded. From a row, after a size token every quoted argument but the first that follows it is
// preceded by the size once more ("SSL0,"A","A"" with 25.5 gives "25A25A"; from the list "25.5AA").
std::wstring ExpandCodeTemplate(const std::wstring& codeTemplate, const SizeSource& sizes);

}  // namespace kxostd
