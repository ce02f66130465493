// Host lines and circles as shape-library records, the conversions the hidden-line code and the
// legend's route samples share.
#pragma once

#include "kxcomn/export.h"

struct KXEntity;

namespace host {
class Entity;
}

namespace kxcomn {

// For a line, a new record of kind 2: start x, y, 0 and end x, y, 0. Null for anything but a line
// (or when memory is short). The caller frees it with KXFreeEntity.
KXCOMN_API KXEntity* LineToShapeEntity(const host::Entity& entity);
// For a circle, a new record of kind 3: centre x, y, z and radius. Null for anything but a circle.
KXCOMN_API KXEntity* CircleToShapeEntity(const host::Entity& entity);

}  // namespace kxcomn
