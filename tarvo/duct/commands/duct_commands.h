// The duct commands of the plug-in's command table and the routines that run them.
#pragma once

#include <string_view>

namespace tarvo::duct {

// The routine of a duct command (KX_VIEW_DUCT, KX_MAKE_DUCT, ...); null for any other name.
using DuctCommandRoutine = void (*)();
DuctCommandRoutine DuctCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::duct
