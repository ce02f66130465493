// Dynamic tooltips: while the status-bar tool's dynamic-display box is checked, each computed
// input point over a program entity shows that entity's tooltip (tooltip_definitions.h); a 3D
// model block of the program shows the tooltip of the 2D object it stands for. The host hands
// tooltips to its input-point monitors, so the add-in watches the input points as one.
#pragma once

#include "host/db/ids.h"
#include "host/editor/input_points.h"

#include <string>

namespace kxtool {

class DynamicTooltipMonitor final : public host::InputPointMonitor {
public:
    void Monitor(const host::InputPoint& point, std::wstring& tooltip) override;
};

// The tooltip of the entity from the loaded definitions; empty when it has none.
std::wstring EntityTooltip(host::ObjectId entity);

// Adds the add-in's one monitor to the current drawing's input points, when dynamic tooltips are
// on (once per drawing), and takes it out of the current drawing's; StopDynamicTooltips takes it
// out of every open drawing.
void AttachDynamicTooltips();
void DetachDynamicTooltips();
void StopDynamicTooltips();

}  // namespace kxtool
