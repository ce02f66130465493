// What a part placed by unit rate carries and how it looks: its hatches exploded, its linetype
// loaded on demand, its KX_LINK and KX_ATTR records.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace gentani {

// Every hatch of the reference's block definition is replaced by its exploded pieces, appended to
// the definition with line weight 0. Anything but a block reference is left alone.
void ExplodeBlockHatches(host::ObjectId blockRef);
// Loads the linetype into the working drawing when it lacks it ("KikiLineTable.lin" of the system
// folder when that file exists, else "Kxce.lin") and gives it to the part. 0; -1 when the system
// folder is not set or the part cannot be opened.
int SetPartLinetype(host::ObjectId part, const std::wstring& linetype);
// KX_LINK "0|||<view code>|<folder of column 6>|0|" and KX_ATTR: the part table's rows as attributes with
// S501 = column 5, "$P10|<column 3>|2|0|99|0|" appended and S401 as a whole number.
void WritePartRecords(host::ObjectId part, const std::wstring& tablePath,
                      const std::array<std::wstring, 7>& row, const std::wstring& viewCode);

}  // namespace gentani
