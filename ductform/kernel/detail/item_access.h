// What the construction kernel's sources share: kind tests and the point of an item.
#pragma once

#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

namespace ductform::kernel {

inline bool Is(const KXEntity* item, int kind)
{
    return item != nullptr && item->kind == kind;
}

// The first two values: a point's coordinates, a circle's or arc's centre.
inline kxcomn::esg::Point PointOf(const KXEntity& item)
{
    return {item.value[0], item.value[1]};
}

}  // namespace ductform::kernel
