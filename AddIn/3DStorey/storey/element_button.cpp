/*
 * Turns a button press into the module-wide element parameters: the extent is checked first, then
 * the appearance is read and everything is stored in one assignment.
 */
#include "AddIn/3DStorey/storey/element_button.h"

#include "AddIn/3DStorey/materials/material_settings.h"

namespace storey {

std::optional<std::wstring> SetUpElement(ElementKind kind, const StoreyInputs& in, double angleDeg,
                                         const std::wstring& mainSettingsFile)
{
    const auto extent = ComputeElementExtent(kind, in);
    if (const auto* message = std::get_if<std::wstring>(&extent))
        return *message;
    const auto& e = std::get<ElementExtent>(extent);
    // The settings are read at every press: the material dialog may have changed them.
    const MaterialSettings look = ReadMaterialSettings(mainSettingsFile);
    // Kinds count from 1, the arrays from 0: Beam (3) reads index 2. A value outside the enum was
    // already refused by ComputeElementExtent, so k stays within 0 to 3.
    const auto k = static_cast<std::size_t>(kind) - 1;
    CurrentElement() =
        ElementParams{kind,        e.height,      e.baseLevel, angleDeg, look.transparency[k],
                      look.red[k], look.green[k], look.blue[k]};
    return std::nullopt;
}

}  // namespace storey
