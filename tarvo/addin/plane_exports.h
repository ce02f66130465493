// The add-in interface's plan parts from a linked section drawing.
#pragma once

#include "host/db/ids.h"

extern "C" {
// The plan counterparts of the listed parts of the current section drawing made again
// (PipeComn_MakePlanFromSection); nothing for null or outside a linked section drawing.
[[gnu::visibility("default")]] void KxDbUtilMakePlane(const host::ObjectIdList* ids) noexcept;
}
