// What a storey-dialog element button does once its numbers are read: the checks, then the
// element parameters with the kind's appearance from the material settings.
#pragma once

#include "AddIn/3DStorey/storey/element_params.h"

#include <optional>
#include <string>

namespace storey {

// Empty when the element parameters were set; else the message of the failed check (nothing set).
std::optional<std::wstring> SetUpElement(ElementKind kind, const StoreyInputs& in, double angleDeg,
                                         const std::wstring& mainSettingsFile);

}  // namespace storey
