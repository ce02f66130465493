// Where the project dialogs open: their top-left corner on the top-left corner of the window they
// belong to, size unchanged.
#pragma once

#include "host/ui/dialog.h"

namespace wiremark {

void PlaceAtParentCorner(host::Dialog& dialog);

}  // namespace wiremark
