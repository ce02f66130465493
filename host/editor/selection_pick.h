// Finding entities for picks: by handle, and at a point within an aperture, also inside block
// references.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/editor/prompts.h"
#include "host/editor/selection_geometry.h"
#include "host/export.h"

#include <optional>
#include <string_view>
#include <vector>

namespace host {

struct EntityHit {
    ObjectId entity{};
    PickHit hit{};
};

// The visible, unerased entities of the block record space within aperture of point (in the
// XY plane), nearest first (a block reference, hit anywhere in its box, ranked by how near its
// drawn entities come); of equally near ones the later drawn comes first.
HOST_API std::vector<EntityHit> EntitiesAt(ObjectId space, const Point3d& point, double aperture);

// The entity with this handle text in db. KeyNotFound for a bad or unknown handle, WasErased
// for an erased one.
HOST_API Result<ObjectId> EntityByHandle(const Database& db, std::wstring_view handleText);

// A handle chain: block references outermost first, then the entity inside the last one's
// block. The point is the entity's middle (a curve's middle parameter, else its box's centre)
// in world coordinates. InvalidInput when a link is not in the block the one before shows.
HOST_API Result<NestedPick> NestedByHandles(const Database& db,
                                            const std::vector<std::wstring>& handles);

// The nearest entity at point, descending into block references down to a plain entity.
HOST_API std::optional<NestedPick> NestedAt(ObjectId space, const Point3d& point, double aperture);

// A point on the entity for picks by handle: a curve's middle, else its box's centre.
HOST_API Point3d RepresentativePoint(ObjectId entity);

}  // namespace host
