// Linetype definition files (.lin): "*NAME,description" lines, each followed by its pattern
// line "A,len,len,..." (positive dash, negative gap, 0 dot). ";;" starts a comment line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/result.h"
#include "host/export.h"

namespace host {

struct LinetypeDefinition {
    std::wstring name;
    std::wstring description;
    std::vector<double> dashes;
    // Text and shape elements ("[...]") are not kept; the dashes around them are.
};

// Parses the text of a .lin file. Errors name the file and line: "acad.lin:12: pattern: not a
// number: \"x\"" (ReadFailed).
HOST_API Result<std::vector<LinetypeDefinition>> ParseLinetypeFile(std::wstring_view text,
                                                                   std::wstring_view fileName);

}  // namespace host
