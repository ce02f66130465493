// The step-stool add-in's module-wide values: the stool last designed, the colours and layers of
// its parts, the template style names (only growing while loaded) and the two size lists the
// parameter dialog offers. The folders and files come from the shared steel state. One copy per
// module; main thread only.
#pragma once

#include "AddIn/3DStep/catalogue/stool_catalogue.h"
#include "AddIn/3DStep/settings/stool_settings.h"

#include "host/base/text.h"

#include <string>

namespace step {

struct StepState {
    StoolParams params;
    StoolLayers layers;
    std::wstring kindName;  // Ｌ形鋼 for kind 0, 角形鋼 for any other; set after 配置
    StyleNameSet templateStyles;
    host::StringList angleSizes;       // kind 0
    host::StringList squareTubeSizes;  // every other kind
};

StepState& Step();
// Back to the values of a module just loaded: at the unload and for test fixtures.
void ResetStep();

}  // namespace step
