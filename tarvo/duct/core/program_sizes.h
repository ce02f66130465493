// A fitting's program code, variant number and sizes read from its parameter list KX_DUCTPARA:
// the items after "複線倍率:" are its size items. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/base/text.h"
#include "host/db/fwd.h"

#include <string>

// code = the value of "複線PG:", variant = the whole number of "VsNo:"; every later item with a
// ":" after "複線倍率:" adds its key (the text before the first ":") to sizeKeys and its value to
// the next slot of sizes. Only the record's first 30 items are examined, empty ones passed over;
// a part without a record gives an empty code, variant 0 and no sizes. 0; -1 with sizes null
// (code, variant and keys emptied all the same).
int DuctCore_ReadProgramAndSizes(host::ObjectId id, std::wstring& code, int& variant,
                                 host::StringList& sizeKeys,
                                 tarvo::duct::FittingSizeRecord* sizes);
