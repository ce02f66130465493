// The header variables a drawing carries and their defaults for a new metric drawing. Names are
// upper case without "$"; codes are the DXF group codes of the HEADER section.
#pragma once

#include <string_view>
#include <vector>

#include "host/db/coded_value.h"
#include "host/export.h"

namespace host {

struct HeaderVarSpec {
    const wchar_t* name;
    CodedValue defaultValue;
};

// In the order a DXF header lists them.
HOST_API const std::vector<HeaderVarSpec>& KnownHeaderVars();
// Caseless, with or without "$"; null for an unknown name.
HOST_API const HeaderVarSpec* FindHeaderVar(std::wstring_view name);

}  // namespace host
