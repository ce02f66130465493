// Host lines and circles as shape-library items, the conversions the hidden-line code and the
// legend's route samples share. The caller owns the item: a value, or one it allocated with the
// shape library's KXAllocEntity.
#pragma once

#include "kxcomn/data/shape_item.h"
#include "kxcomn/export.h"

namespace host {
class Entity;
}

namespace kxcomn {

// For a line, item becomes kind 2: start x, y, 0 and end x, y, 0, the rest zero; true. False,
// with item left as it was, for anything but a line.
KXCOMN_API bool LineToShapeItem(const host::Entity& entity, KXEntity& item);
// For a circle, item becomes kind 3: centre x, y, z and radius, the rest zero; true. False, with
// item left as it was, for anything but a circle.
KXCOMN_API bool CircleToShapeItem(const host::Entity& entity, KXEntity& item);

}  // namespace kxcomn
