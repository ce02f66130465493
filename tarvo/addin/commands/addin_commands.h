// The commands of the add-in subsystem and the routines that run them.
#pragma once

#include <string_view>

namespace tarvo::addin {

// The routine of one of the subsystem's commands; null for any other name.
using AddInCommandRoutine = void (*)();
AddInCommandRoutine AddInCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::addin
