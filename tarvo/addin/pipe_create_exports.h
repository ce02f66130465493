// The add-in interface's pipe creation: firewalls over the pipe pieces and parts made for
// add-ins (pipe_create.h), on copies of the caller's texts and points.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

extern "C" {
// A pipe route piece between start and end, drawn at height 0 (plan start and end, when given,
// are the drawn line's ends); out, when given, gets its id. 0; -1 for a null text, a material
// that is no plain name, a size without a drawing, or when it throws.
[[gnu::visibility("default")]] int KXAddinMakePipe(bool doubleLine, const host::Point3d& start,
                                                   const host::Point3d& end, const wchar_t* size,
                                                   const wchar_t* height,
                                                   const wchar_t* material, host::ObjectId* out,
                                                   const host::Point3d* planStart,
                                                   const host::Point3d* planEnd) noexcept;
// The same with the records of the route attribute table and its route layer; an upright piece
// becomes a riser. Always 0; out, when given, gets the piece, the riser or the null id.
[[gnu::visibility("default")]] int KXAddinMakePipeAtt(const wchar_t* table, int doubleLine,
                                                      host::Point3d start, host::Point3d end,
                                                      const wchar_t* size, const wchar_t* height,
                                                      const wchar_t* material,
                                                      host::ObjectId* out,
                                                      const host::Point3d* planStart,
                                                      const host::Point3d* planEnd) noexcept;
// A pipe part of the part table at point, turned by rotationRad; out, when given, gets its id.
// 0; -1 for a null text, a name leading out of the parts library, no part made, or when it
// throws.
[[gnu::visibility("default")]] int KXAddinMakePipeParts(const wchar_t* table, int mode,
                                                        const wchar_t* code, const wchar_t* size,
                                                        host::Point3d point, double rotationRad,
                                                        host::ObjectId* out) noexcept;
// The vertical pipe part's block redrawn from its material's vertical drawing. 0; -1 when the
// drawing cannot be had, the part is no block reference, or when it throws.
[[gnu::visibility("default")]] int KXAddinMakePipeVert(host::ObjectId part) noexcept;
}
