// The cable-rack palette's dialog template 600.
#pragma once

#include "host/ui/dialog_template.h"

namespace tarvo::rack {

host::DialogTemplate RackViewTemplate();

}  // namespace tarvo::rack
