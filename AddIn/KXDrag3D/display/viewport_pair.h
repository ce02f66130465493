// The viewport pair of 3D editing: a 2D viewport beside a 3D viewport (View3d builds it, View2d
// takes it down, Refresh3d shows it again), found again by the marker "TARVO3D" / "3DVIEW" on
// the 3D viewport's table record. Model space only. Main thread only.
#pragma once

#include "host/db/ids.h"

class CDrag;

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kViewportMarkerApp[] = L"TARVO3D";
inline constexpr wchar_t kViewportMarkerText[] = L"3DVIEW";
// Half the side of the square the viewports are zoomed to around the working point.
inline constexpr double kViewingHalfSide = 2600.0;

// Builds the pair unless a marked 3D viewport exists; drag, when given, centres the 3D view on
// its base point at the drawing's elevation. Two unmarked viewports queue "view2d" and
// "view3d". False in a layout.
bool BuildViewportPair(CKxDrag3D& companion, const CDrag* drag);
// View3d: the 3D view's real-time update on, then the pair (with the companion's drag).
bool View3d(CKxDrag3D& companion);
// View2d: the marked records erased, one viewport from the top in the 2D wireframe, the 3D
// layers off.
bool View2d(CKxDrag3D& companion);
// Refresh3d: the 3D viewport's style and both show modes again, CMDECHO kept.
bool Refresh3d(CKxDrag3D& companion);

// Whether a viewport table record carries the marker.
bool IsMarked3dViewport(host::ObjectId record);

}  // namespace kxdrag3d
