// KX_IFC_CLOUD: every object of the mark list (the imported AEC objects the import could not
// turn into program parts, for the designer to check) gets a red revision cloud through the
// host's REVCLOUD, Object option, arcs not reversed; the drawing's current colour is set back
// and the list emptied afterwards. Nothing happens while the list is empty.
#pragma once

namespace kxifc {

// What a marked object that is a polyline after its cloud gets as its constant width (the
// polyline's one-real setter: constant width rather than thickness, so that the cloud reads as
// a broad line in plan).
inline constexpr double kCloudPolylineWidth = 40.0;

void MarkObjectsWithClouds();

}  // namespace kxifc
