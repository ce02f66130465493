// The wiring palette's dialog template 503.
#pragma once

#include "host/ui/dialog_template.h"

namespace tarvo::wiring {

host::DialogTemplate WiringViewTemplate();

}  // namespace tarvo::wiring
