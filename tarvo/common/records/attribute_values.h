// The elements of a raw KX_ATTR list ("<ID>|<value>|..."): reading and setting one attribute's
// value, and a derived value as it is written.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo {

// The value field of the attribute in a raw KX_ATTR list; none when the list lacks it.
std::optional<std::wstring> AttributeValue(const host::StringList& record, const std::wstring& id);
// Sets the value field; false when the list lacks the attribute.
bool SetAttributeValue(host::StringList& record, const std::wstring& id, const std::wstring& value);
// A derived value as it is written: "%.*g" with 15 significant digits.
std::wstring DerivedText(double value);

}  // namespace tarvo
