// The add-in interface's parts made from drawings and the 3D model update of a list of parts:
// a program part from its DXF drawing, any DXF drawing as a block reference, and the report of
// changed parts to the 3D view. Entities handed out are the caller's until it adds them to the
// drawing (KXAddinAddEntity) or deletes them.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
}

extern "C" {
// The program-part insertion of the drawing at path as a new block named from blockName at
// point, the source part's KX_LINK and KX_PROG_PARTS records regenerating it (view non-zero: the
// insertion's option; flag non-zero: double-line). That insertion's status; -1 for a null
// argument. *reference (not in the drawing) is set whenever a reference was made.
[[gnu::visibility("default")]] int KXAddinMakeDxfEntity(host::ObjectId source,
                                                        host::BlockReference** reference,
                                                        const wchar_t* path,
                                                        const wchar_t* blockName,
                                                        host::Point3d point, int view,
                                                        int flag) noexcept;
// The drawing at path as a new block "<prefix>-nnnn" and a reference to it at point (scale 1,
// linetype "CONTINUOUS"), not added to the drawing: 0; -1 no free block name (or a null
// argument), -2 block not made, -3 reference not made. *entity is null on every failure.
[[gnu::visibility("default")]] int KXAddinDxfRead(const wchar_t* path, const wchar_t* prefix,
                                                  host::Point3d point,
                                                  host::Entity** entity) noexcept;
// Reports each id to the 3D model view with the change kind (0 new, 2 changed), then, with
// refresh, hands the reports to the 3D add-ins. The list is the caller's copy; it is not changed.
[[gnu::visibility("default")]] void KXAddinMakeModel(host::ObjectIdList ids, int kind,
                                                     bool refresh) noexcept;
}
