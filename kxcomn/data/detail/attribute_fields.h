// Cutting the elements of attribute records into their bar-separated fields.
#pragma once

#include "host/base/text.h"

#include <cstddef>
#include <string_view>

namespace kxcomn::detail {

// The first count fields of a record element cut at its bars: missing fields are empty, the
// fields after them are dropped. The text after the last bar counts as a field, so an element
// whose final bar is missing still gives its last field.
inline host::StringList SplitAtBars(std::wstring_view element, std::size_t count)
{
    host::StringList fields = host::Split(element, L"|");
    fields.resize(count);
    return fields;
}

}  // namespace kxcomn::detail
