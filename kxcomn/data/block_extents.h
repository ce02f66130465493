// The geometric extents of a block reference built member by member, under an extra transform,
// descending into nested references, with exploded polylines and multiline texts and,
// optionally, single-line texts left out.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

namespace host {
class BlockReference;
}

// Adds the extents of the reference's members, under extra × block transform, to extents.
// Mode 0 every member counts; 1 single-line texts are left out of route pieces; 2 they are
// always left out. Returns the host status of the last member handled: 0 when it counted, 312
// when it was left out or had no extents, the status that ended the walk otherwise.
KXCOMN_API int KxComn_getBlockRefGeomExtents(const host::BlockReference* reference,
                                             host::Extents3d& extents, const host::Matrix3d& extra,
                                             int mode) noexcept;
// The same by id; 312 when the object cannot be opened or is no block reference.
KXCOMN_API int KxComn_getBlockRefGeomExtents(host::ObjectId reference, host::Extents3d& extents,
                                             const host::Matrix3d& extra, int mode) noexcept;

namespace kxcomn {

// KxComn_getBlockRefGeomExtents for an open reference: adds the members' extents to extents and
// gives the status code of the last member handled.
int AddReferenceExtents(const host::BlockReference& reference, host::Extents3d& extents,
                        const host::Matrix3d& extra, int mode);
// The extents of the reference's members by id; an empty box when it cannot be opened or no
// member has extents.
host::Extents3d ReferenceExtents(host::ObjectId reference, const host::Matrix3d& extra, int mode);

}  // namespace kxcomn
