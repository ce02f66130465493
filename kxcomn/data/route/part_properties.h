// Restyling the drawn members of a placed part's block while its auxiliary members keep theirs,
// the heights of a part from its attributes, its basic display properties and insertion point.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

extern "C" {

// Restyles the members of the block of an open block reference, which is closed here: layer A,
// linetype T, line weight W, colour C (-1 keeps), linetype only on "CONTINUOUS" members when
// onlyContinuous. Members on the reserved layers keep everything. 0; -1 for a null pointer, no
// block reference (closed) or a block that cannot be opened for write.
KXCOMN_API int RootComn_SetRootPartsElement(host::Entity* reference, const wchar_t* layer,
                                            const wchar_t* linetype, int lineWeight, int colour,
                                            int onlyContinuous) noexcept;
// The same, comparing with the current layer, keeping the wire-size layer too and setting the
// linetype scale of route outlines to one over the drawing scale.
KXCOMN_API int RootComn_SetRootPartsElement2(host::Entity* reference, const wchar_t* layer,
                                             const wchar_t* linetype, int lineWeight, int colour,
                                             int onlyContinuous) noexcept;

// Height kind and heights of a part from its attributes S401, S402 and S304: equipment 0
// (heights untouched), risers 4, level route pieces 1, sloping pieces 2 (untouched), others 3.
KXCOMN_API void RootComn_GetOBlockHeight(host::ObjectId part, int& kind, double& first,
                                         double& second) noexcept;
// Layer, linetype, line weight and colour index of the entity; -1 when it cannot be opened.
KXCOMN_API int RootComn_GetRootLineInfo(host::ObjectId entity, const wchar_t* unused,
                                        std::wstring& layer, std::wstring& linetype,
                                        int& lineWeight, int& colour) noexcept;
// The insertion point of a block reference; -1 when it cannot be opened or is none.
KXCOMN_API int RootComn_GetOriginPoint(host::ObjectId part, host::Point3d& point) noexcept;
KXCOMN_API int RootComn_SetOriginPoint(host::ObjectId part, const host::Point3d& point) noexcept;

}  // extern "C"

namespace kxcomn::route {

// The line style of an entity: layer, linetype, host line-weight code and colour index.
struct LineStyle {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = -1;
    int colour = 256;
};
// That of the entity (RootComn_GetRootLineInfo); nullopt when it cannot be opened.
KXCOMN_API std::optional<LineStyle> ReadLineStyle(host::ObjectId entity);

// The restyling of RootComn_SetRootPartsElement (variant false) and RootComn_SetRootPartsElement2
// (variant true); the reference is closed here. False for a null pointer, no block reference or a
// block that cannot be opened for write.
bool RestyleReferencedBlock(host::Entity* reference, const wchar_t* layer, const wchar_t* linetype,
                            int lineWeight, int colour, bool onlyContinuous, bool variant);

}  // namespace kxcomn::route
