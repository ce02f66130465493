// The virtual grid's answer to the host's scripted user actions (kUserSelect).
#pragma once

#include "kxcomn/export.h"

#include "host/ui/controls.h"

class CVirtualGridCtrl;

// A scripted user's choice of a row (its index or its first cell's text): the click a user makes
// on its first cell that is not fixed. 1 when done, 0 when no row fits.
KXCOMN_API host::LResult VirtualGridUserSelect(CVirtualGridCtrl& grid, const host::UserValue& value);
