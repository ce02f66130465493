// The library's built-in (Japanese) string table, registered for the library's module.
#pragma once

#include "host/base/resources.h"

#include <span>

namespace kxcomn::detail {

std::span<const host::StringEntry> JapaneseStrings();

}  // namespace kxcomn::detail
