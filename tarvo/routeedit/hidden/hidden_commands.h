// The hidden-line, break-mark and route-clipping commands the plug-in's command table hands to this module.
#pragma once

#include <string_view>

namespace tarvo {

using HiddenLineCommandRoutine = void (*)();
// The routine of a hidden-line command by its global name; null for a name it does not run.
HiddenLineCommandRoutine HiddenLineCommandHandler(std::wstring_view globalName);

}  // namespace tarvo
