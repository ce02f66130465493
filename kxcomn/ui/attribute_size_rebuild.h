// The rebuild of a part whose width and height the attribute bar changed. The bar only writes
// records; the main plug-in, which owns the drawing of its route parts, registers here when it
// loads what redraws a part and its fittings' joins at a new size. Main thread only.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

#include <string>

namespace kxcomn {

// Redraws the part at width x height (its record still holding the old sizes) and writes the
// new sizes; false, nothing done, for a part it does not draw that way.
using AttributeSizeRebuild = bool (*)(host::ObjectId part, const std::wstring& width,
                                      const std::wstring& height);

// Registers the rebuild (null takes it back).
KXCOMN_API void SetAttributeSizeRebuild(AttributeSizeRebuild rebuild);

// The registered rebuild on the part; false when none is registered or it declined the part.
KXCOMN_API bool RebuildAtAttributeSize(host::ObjectId part, const std::wstring& width,
                                       const std::wstring& height);

}  // namespace kxcomn
