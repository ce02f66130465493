// The pipe commands of the plug-in's command table and the routines that run them.
#pragma once

#include <string_view>

namespace tarvo::pipe {

// The routine of a pipe command (KX_VIEW_PIPE, KX_MAKE_PIPE, ...); null for any other name.
using PipeCommandRoutine = void (*)();
PipeCommandRoutine PipeCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::pipe
