// Bitmap resources of modules: a module carries its bitmaps by id, as it carries its strings
// (resources.h), and registers them from its start-up or first use.
#pragma once

#include "host/base/modules.h"
#include "host/export.h"
#include "host/ui/image.h"

#include <optional>

namespace host {

// Gives the module the bitmap under id, replacing one it had there. False for a null module or an
// empty bitmap (nothing is changed).
HOST_API bool RegisterModuleBitmap(ModuleHandle module, unsigned id, Bitmap bitmap);
// The module's bitmap with this id; nullopt when it has none.
HOST_API std::optional<Bitmap> LoadModuleBitmap(ModuleHandle module, unsigned id);

}  // namespace host
