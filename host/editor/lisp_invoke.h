// The host's own LISP functions, called by plug-ins through the host's function invocation with
// arguments and a value back, as the command line cannot: "acad_colordlg" (initial colour index,
// flag) shows the colour dialog and gives the chosen index, or nil when cancelled. A flag other
// than nil offers ByLayer (256) and ByBlock (0) too.
#pragma once

#include "host/base/result.h"
#include "host/export.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// nil, an integer or a string.
using LispValue = std::variant<std::monostate, int, std::wstring>;

// Calls the host function with the arguments: KeyNotFound for a name the host does not define
// (caseless), InvalidInput for arguments the function does not take; else its value.
HOST_API Result<LispValue> InvokeLispFunction(std::wstring_view name,
                                              const std::vector<LispValue>& arguments);

}  // namespace host
