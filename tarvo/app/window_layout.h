// Commands that arrange windows: the equipment-placement palette set shown or hidden, the plan
// and section drawings laid out side by side, and the debug commands around the 3D view drawing.
#pragma once

namespace host {
class ControlBar;
}

namespace tarvo {

// The equipment-placement palette set, once it has been opened; null before (not owned).
host::ControlBar*& EquipmentPaletteSet();

// KX_MANAGER_ON / KX_MANAGER_OFF: show or hide the palette set in the main frame; nothing when it
// was never opened or has no window.
void ManagerOn();
void ManagerOff();

// KX_SECTILE: the plan drawing's window takes the left half of the client area at full height,
// the other drawing windows share the right half in equal rows. With the plan as the only
// drawing its window fills the whole area.
void SecTile();

// KX3D: queues the making of the 3D view drawing, then KX4D.
void Kx3d();
// KX4D: activates the drawing titled "3D" through the menu palette and tiles the windows there.
void Kx4d();

}  // namespace tarvo
