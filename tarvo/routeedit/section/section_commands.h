// The commands of sections drawn from the plan that the plug-in's command table hands to this
// module.
#pragma once

#include <string_view>

namespace tarvo {

using SectionCommandRoutine = void (*)();
// The routine of a section command by its global name; null for a name it does not run.
SectionCommandRoutine SectionCommandHandler(std::wstring_view globalName);

}  // namespace tarvo
