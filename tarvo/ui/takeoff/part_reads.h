// What the take-off reads of a part's attribute record. While a run gathers with its caches on,
// each part's record is read from the drawing once (a part is read for many rules and compared
// with the lines before it, and the drawing does not change during the run); otherwise every
// read goes to the drawing.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo {

// The part's KX_ATTR elements as CAttributeData::GetExtensionElementData reads them: its
// result (0 read, 1 no record, -1 the part cannot be opened) and the elements (empty unless 0).
int TakeOffPartRecord(host::ObjectId part, host::StringList& elements);
// The value of attribute ID in the part's record, as CAttributeData::GetValueAttID gives it.
std::wstring TakeOffAttrValue(host::ObjectId part, const std::wstring& id);

// Keeps what the run reads of its parts while it lives, and forgets it when it ends: the drawing
// may change before the next run.
class TakeOffPartReadsKept {
public:
    TakeOffPartReadsKept();
    ~TakeOffPartReadsKept();
    TakeOffPartReadsKept(const TakeOffPartReadsKept&) = delete;
    TakeOffPartReadsKept& operator=(const TakeOffPartReadsKept&) = delete;
};

}  // namespace tarvo
