// Item reads and writes the record rules of placed duct-side parts share: an item's value, a
// duct parameter, an item set only when a value is given, and the section sizes copied from a
// located duct part or route.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::equipment {

// The value of the list's item "id|"; empty when it has none.
std::wstring RecordItem(const host::StringList& list, const std::wstring& id);
// The trimmed value of a duct parameter ("D1:"); empty when the list has none.
std::wstring DuctParameter(const host::StringList& list, const wchar_t* key);
// Sets the list's item "id|"; a missing item or an empty value changes nothing.
void SetItemWhenGiven(host::StringList& list, const std::wstring& id, const std::wstring& value);
// Sets the list's item "id|" to value, or appends the record layout (a "%s" for the value,
// "S100|%s|1|1|99|1|") when the list has no such item; an empty value changes nothing.
void SetOrAppendItem(host::StringList& list, const std::wstring& id, const std::wstring& value,
                     const wchar_t* layout);
// The section sizes of a located duct part or route (its attributes and duct parameters): a
// rectangular one ("KAKU" in S016, else S041) gives S121, S122 (its W1:/H1: parameters when
// either item is empty) and SSP1 "WxH"; any other S120 and SSP1 (its D1: parameter when S120 is
// empty).
void CopyDuctSectionSizes(const host::StringList& part, const host::StringList& parameters,
                          host::StringList& attributes);

}  // namespace tarvo::equipment
