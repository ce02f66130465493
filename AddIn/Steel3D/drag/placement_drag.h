// The placement drag of the steel plug-ins: the plan outline of the structure (with the two arcs
// of a tower's stage) following the cursor from one of its four corners, turned by the placement
// window's angle; each event goes to the placement window as a drag message.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;

namespace host {
class Window;
}

// The outline's sizes: width W along x, depth D along y, the stage's inner and outer radius
// about (W / 2, R) and the gaps of the two arcs (radians), centred on -y, where the ladder is.
struct PlacementOutline {
    double width = 0;
    double depth = 0;
    double innerRadius = 0;
    double outerRadius = 0;
    double innerTrimRad = 0;
    double outerTrimRad = 0;
    bool stageArcs = true;  // false: the outline alone, as a ladder's footprint
    // A footprint of its own (a handrail's U) instead of the W x D rectangle: its corners in the
    // structure's coordinates, corner 0 its origin, previewed as the open line through them in
    // order. Empty: the rectangle.
    std::vector<host::Point2d> corners{};
    // The base corners Ctrl+click runs through, in order from 0; empty: 0, 1, 2, 3.
    std::vector<int> baseOrder{};
};

inline constexpr wchar_t kPlacementDragPrompt[] = L"配置点を指定して下さい[基点変更(Ctrl+左ｸﾘｯｸ)]";

// Runs one drag to its end with owner receiving the notifications, the current document locked
// for writing the whole time. 1.
int Steel3D_StartPlacementDrag(host::Window* owner, const PlacementOutline& outline);
// Moves the preview to the record's point: the polyline's corners from the base corner (0-3),
// the arcs' centre and angles, each turned by angleDeg about the vertical through the point. The
// preview entities are reused, none is made. 1.
int Steel3D_UpdatePlacementPreview(dragdata& drag, int baseCorner, double angleDeg,
                                   const PlacementOutline& outline);
// The structure's origin (its outline's corner 0) for a point at the base corner, turned by
// angleDeg about the point; z 0.
host::Point3d Steel3D_PlacementOrigin(const host::Point3d& point, int baseCorner, double angleDeg,
                                      const PlacementOutline& outline);
// The corner after this one, clockwise round the unturned outline: 0, 1, 2, 3, 0.
int Steel3D_NextBaseCorner(int baseCorner);
// The corner after this one in the outline's base order (0 after the last, and for a corner the
// order lacks); Steel3D_NextBaseCorner's without an order.
int Steel3D_NextBaseCorner(int baseCorner, const PlacementOutline& outline);
// Whether Ctrl is held now (any bit of the key state but the toggle bit).
bool Steel3D_IsControlDown();
