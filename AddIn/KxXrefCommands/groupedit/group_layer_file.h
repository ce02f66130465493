// The group-layer file the group edit dialog takes layers from: text lines, empty ones and those
// starting with "#" skipped anywhere; the first other line is the signature "画層個別"; each
// later line's first "|"-separated field is a layer name.
#pragma once

#include "host/base/paths.h"
#include "host/base/text.h"

namespace kxxref {

inline constexpr wchar_t kGroupLayerSignature[] = L"画層個別";

// The layer names in file order (repeats kept, empty names left out). False, names untouched,
// when the file cannot be read or its first line is not the signature.
bool ReadGroupLayerFile(const host::PathArg& path, host::StringList& names);

}  // namespace kxxref
