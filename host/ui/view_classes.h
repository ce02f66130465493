// Views made by the name of their class: a frame builds the panes its caller names without
// knowing their classes, and the module that owns a class registers its maker. Main thread only.
#pragma once

#include "host/export.h"

#include <memory>
#include <string_view>

namespace host {

class Window;

using ViewMaker = std::unique_ptr<Window> (*)();

// Registers (or replaces) the maker of the class name; a null maker removes it.
HOST_API void RegisterViewClass(std::wstring_view name, ViewMaker make);
// A new object of the class name (its window not created yet); null for a name not registered.
HOST_API std::unique_ptr<Window> CreateViewOfClass(std::wstring_view name);

}  // namespace host
