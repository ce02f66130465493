// The function a module exports so that tools can explode objects of its own classes: called
// with the object's id and an empty list, it appends the object's geometry as new entities
// outside any database (the caller owns them) and returns. Modules export it with C linkage
// under a name a table file gives; FindLoadedExportAs<ExplodeExport> (base/modules.h) finds it.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"

#include <memory>
#include <vector>

namespace host {

using ExplodeExport = void (*)(ObjectId object, std::vector<std::unique_ptr<Entity>>& parts);

}  // namespace host
