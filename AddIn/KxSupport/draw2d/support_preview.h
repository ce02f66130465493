// The preview the user drags along a route before a support is placed: block "AAAA" of the
// support line and an arrow pointing along the route, moved to the cursor's foot on the route.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxsupport {

inline constexpr wchar_t kPreviewBlockName[] = L"AAAA";

// Makes block "AAAA" from the preview layout at the route's first end; base is the middle of the
// support line. False when the route gives no layout or the block table cannot be opened; true
// with a null block when the drawing holds an "AAAA" already.
bool MakePreviewBlock(host::ObjectId route, const SupportDefinition& definition,
                      host::ObjectId& block, host::Point3d& base);

struct RouteSnap {
    host::ObjectId piece;
    host::Point3d foot;  // height 0
    double angle = 0.0;  // turn against the piece's own direction, 0 for a straight piece
};

// The foot of the perpendicular from the point on the route piece, when the piece is a plain
// piece of the support's kind and the foot lies on it; false otherwise.
bool SnapToRoute(host::ObjectId route, const host::Point3d& point, RouteSnap& snap);

// Moves the preview reference to the point's foot on the route, turned by extraAngle (0 or pi);
// false when the point has no foot on the route or the preview is not a block reference.
bool MovePreview(host::Entity* preview, host::ObjectId route, const host::Point3d& point,
                 double extraAngle);

}  // namespace kxsupport
