// Where the loss reads a part's length value and part name: through the main plug-in's
// KXAddinGetAttData and KXAddinGetRtKind, looked up at every use, so that the values are the
// plug-in's own. Tests and the benchmark give readers of their own.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxductcalc {

struct PartTexts {
    // The attribute's value; empty without the main plug-in or when the part cannot be opened.
    std::wstring (*attribute)(host::ObjectId part, const wchar_t* attributeId);
    // The part name; empty as above.
    std::wstring (*partName)(host::ObjectId part);
};

// The readers through Tarvo.arx.
const PartTexts& MainPlugInPartTexts();

// The readers of the part's own records (KX_ATTR, the block's part name), as the main plug-in
// answers them.
const PartTexts& RecordPartTexts();

}  // namespace kxductcalc
