// Telling flexible-duct parts from other duct parts by their records.
#pragma once

#include "host/db/ids.h"

// 1 when the part's attribute $P0K is "1" (compared ignoring case), else 0: no such attribute,
// no attribute record, or an object that cannot be read.
int IsFlexibleDuctPart(host::ObjectId id);
