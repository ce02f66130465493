// The reader of piping spec files ("<system>\スペック\<name>.spec"): which materials, names and
// attribute values a spec gives for a size in a category of pipe parts.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

// Appends, for each entry [<category>-001], -002 ... (up to the first number without a section
// line written exactly so) whose FROMTO range holds size, its MATERIAL to materials, its NAME to
// names (when given) and a new list of its other non-empty attributes (key, value, key, value ...)
// to attributes (when given; the caller frees them with KxComn_RemoveAllFree). The out arrays
// are not emptied. -1 when the spec name is empty or not a plain name, or the system folder is
// unknown; 1 when the file is missing or materials holds nothing afterwards; else 0.
int KxPrj_ReadSpecMaterials(std::wstring specName, int category, double size,
                            host::StringList& materials,
                            std::vector<host::StringList*>* attributes = nullptr,
                            host::StringList* names = nullptr);

namespace tarvo::project {

// The bounds of a FROMTO value: "15-50", "65-" (no upper bound), "-20" (from 0), "40" (0 to 40).
struct SizeRange {
    double lower = 0.0;
    double upper = 999999999.0;
};
SizeRange ParseSizeRange(std::wstring_view fromTo);

}  // namespace tarvo::project
