// The equipment section settings' process-wide record.
#include "tarvo/app/section/equipment_section_settings.h"

namespace tarvo {

EquipmentSectionSettings& EquipmentSections()
{
    static EquipmentSectionSettings settings;
    return settings;
}

void ResetEquipmentSectionSettings()
{
    EquipmentSections() = EquipmentSectionSettings{};
}

}  // namespace tarvo
