// The commands of the equipment tools, by their global names.
#pragma once

#include <functional>

namespace tarvo::equipment::tools {

using ToolCommandRoutine = std::function<void()>;
// The handler of one of the equipment tools' commands; empty for any other name.
ToolCommandRoutine EquipmentToolHandler(const wchar_t* globalName);

}  // namespace tarvo::equipment::tools
