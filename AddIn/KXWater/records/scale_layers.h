// Which layers a water drawing shows in each space: on the model tab only the scale layers of the
// frame's scale class (and, unless Kxwater.ini says 画層表示=ON, none of the per-viewport
// annotation layers); on a layout all of them, each viewport keeping its own freezes.
#pragma once

#include "host/db/ids.h"

namespace host {
class Database;
}

namespace kxwater {

// The drawing's floating viewports on all layouts, without the layouts' own paper-space views.
host::ObjectIdList FloatingViewports(host::Database& db);

// Sets the layers' global frozen states for the model tab (modelTab) or a layout in the current
// drawing; a drawing without frame block or frame record is left alone. regenerate queues
// ".regenall" afterwards.
void Water_ApplyScaleLayers(bool modelTab, bool regenerate);

}  // namespace kxwater
