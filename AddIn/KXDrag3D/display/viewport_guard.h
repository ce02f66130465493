// What keeps drawing input in the 2D viewport of the pair and follows the cursor for the
// companion: the 3D viewport guard, the switch-off of the 3D link in viewports without a 3D view,
// the input-point monitor that records the cursor and the entities under it, and the
// window-message filter that times middle-button clicks. Main thread only.
#pragma once

#include "host/editor/input_points.h"
#include "host/ui/message.h"

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kFrom3dFlag[] = L",FROM3D";
inline constexpr int kFrom3dUndecided = 0;
inline constexpr int kFrom3dAllowed = 1;
inline constexpr int kFrom3dRefused = 2;

// True when input may stay in the current viewport; false when it was sent to the 2D viewport
// (made current at once, or "'cvport n" queued once while a drag runs).
bool Apply3dViewportGuard(CKxDrag3D& companion);

// At a drag's preparation for a command no row follows, while the pair exists: a current view
// that does not look along an axis (fewer than two components of its up vector zero) refuses
// drawing in the 3D viewport.
void DecideFrom3dAtPreparation(CKxDrag3D& companion);

// Turns the 3D link off (pane style 2) when the current viewport has no 3D view; always true.
bool SwitchLinkOffWithout3dView(CKxDrag3D& companion);

// The companion's input-point monitor: at every computed point that passes the guard, the raw
// cursor point and the entities under the aperture; a typed point moves the drag's base point
// by the pending offset.
class CAcMonitor : public host::InputPointMonitor {
public:
    explicit CAcMonitor(CKxDrag3D& companion) : m_companion(companion) {}
    void Monitor(const host::InputPoint& point, std::wstring& tooltip) override;

private:
    CKxDrag3D& m_companion;
};

// The window-message filter: a short middle-button click during a 3D route drag toggles the
// height edit box's flag. Sees every message; passes each on.
void FilterCompanionMessage(const host::Message& message);

}  // namespace kxdrag3d
