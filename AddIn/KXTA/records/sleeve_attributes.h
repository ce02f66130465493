// A sleeve's KX_ATTR: read back into a sleeve record, and written from the sleeve attribute
// template with the record's size, type, usage, beam width, angle, level and texts.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"
#include "AddIn/KXTA/settings/ta_tables.h"

#include <vector>

namespace kxta {

// The record's fields from the entity's KX_ATTR (fields without an item keep their values);
// true when the entity is a sleeve: its KX_ATTR holds SLV2, SLV3 or SLV4.
bool ReadSleeveAttributes(host::ObjectId id, SleeveRecord& sleeve);
// Each template row's value set from the record (S120, SLV1 to SLV4 and S401 always, S011, S004,
// S015 and S330 when the record's text is not empty), then the rows as the entity's KX_ATTR;
// true when the data was written.
bool WriteSleeveAttributes(host::ObjectId id, std::vector<SleeveTemplateRow>& rows,
                           const SleeveRecord& sleeve);
// The value of a template row for the record: the item's new value, or the template's.
std::wstring SleeveAttributeValue(const SleeveTemplateRow& row, const SleeveRecord& sleeve);

}  // namespace kxta
