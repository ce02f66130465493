// The texts of a parts-list row that come from the part itself: the size and name columns built
// from a template of attribute IDs, the unit of the part's pick-up file, and the B-size spelling
// of a size record.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxisopipe {

using BarTable = std::vector<host::StringList>;

// A "|"-separated table read as the common library reads tables; empty when it cannot be read.
BarTable ReadBarTable(const std::wstring& path);

// The pieces of text between the separators, in order; an empty text is one empty piece. 0.
int IsoPipe_SplitByChar(const std::wstring& text, host::StringList& pieces, wchar_t separator);

// The column text: each "|"-piece of the template is a 4-character attribute ID and a suffix; an
// attribute the part has adds its value (a coded type "9" value its display text from the
// parameter table) and the suffix; one it lacks adds nothing. In B-size mode S120 reads B120 and
// the SSP1 record is spelt in B sizes first.
std::wstring IsoPipe_FormatBuhinText(host::ObjectId entity, const std::wstring& columnTemplate,
                                     const BarTable& parameters, bool bSizeMode,
                                     const BarTable& bSizes);

// The unit of the first row of "<system>\拾い\<S502>.csv" whose first field equals the part's
// SNAM without regard to case; empty when there is none.
std::wstring IsoPipe_GetPickupUnit(host::ObjectId entity);

// Replaces every occurrence of the record's value (its second field) by the B-size text of the
// first table row that names that value exactly; unchanged otherwise.
void IsoPipe_ReplaceBSize(std::wstring& record, const BarTable& bSizes);

}  // namespace kxisopipe
