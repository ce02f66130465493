// The properties of one property set of an IFC text (numbered mode) as a property list: the set
// name, then name and value of each property that gives one. The category-code table of the
// equipment data set is unpacked; the list values of the flexible-segment set are joined.
#pragma once

#include "host/base/text.h"

#include <string_view>

namespace kxifc {

class CIfcText;

// Appends to list the set name and the pairs of the properties referenced ("#n", in order).
// A reference without its record, or a record with too few fields, adds nothing.
void ReadPropertySet(const CIfcText& text, host::StringList& list, std::wstring_view setName,
                     const host::StringList& propertyRefs);

}  // namespace kxifc
