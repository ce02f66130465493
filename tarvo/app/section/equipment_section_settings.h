// The settings the equipment placement keeps for the sections of single equipment items: a
// direction code and a reference-line interval, both as text; empty until the placement sets
// them. Main thread only; one process-wide record, reset with the plug-in's process state.
#pragma once

#include <string>

namespace tarvo {

struct EquipmentSectionSettings {
    std::wstring directionCode;  // "A" to "D"; empty: the object sections use "A"
    std::wstring interval;
};

EquipmentSectionSettings& EquipmentSections();
void ResetEquipmentSectionSettings();

}  // namespace tarvo
