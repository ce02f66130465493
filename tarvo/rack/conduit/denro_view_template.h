// The conduit palette's dialog template 950.
#pragma once

#include "host/ui/dialog_template.h"

namespace tarvo::rack::conduit {

host::DialogTemplate DenroViewTemplate();

}  // namespace tarvo::rack::conduit
