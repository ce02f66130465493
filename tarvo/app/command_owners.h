// The owner of each command of the plug-in's table: the engine that will give it its handler.
#pragma once

#include <string_view>

namespace tarvo {

// Empty for a name the table does not hold.
std::string_view CommandOwner(std::wstring_view command);

}  // namespace tarvo
