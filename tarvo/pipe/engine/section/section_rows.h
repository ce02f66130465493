// The attribute rows ("ID|value|...") of parts mirrored between a plan and its sections: a row's
// value, a value set (the row appended when missing) and the slope row of a mirrored piece.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::pipe {

// The value of the row of the attribute id; empty without one.
std::wstring SectionRowValue(const host::StringList& rows, const std::wstring& id);
// The row's value replaced, or "id|value|" appended.
void SetSectionRowValue(host::StringList& rows, const std::wstring& id, const std::wstring& value);
// The slope row "S402|<slope, 4 significant digits>|6|1|99|1|" in place of the old one.
void SetSlopeRow(host::StringList& rows, double slope);
// The part's KX_ATTR rows; empty without a record.
host::StringList SectionRowsOf(host::ObjectId part);
// Writes the rows back as the part's KX_ATTR; false when the part cannot be written.
bool WriteSectionRows(host::ObjectId part, const host::StringList& rows);

}  // namespace tarvo::pipe
