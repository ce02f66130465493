// The export rewrite: the file the host's IFC export wrote, read back, its elements typed with
// their property sets, the per-part layers merged into one layer each for pipes, ducts and
// equipment with the parts' colours, the spatial structure added, and written again.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace kxifc {

// What the rewrite does with the drawing's parts the file holds no element for (their 3D model
// is not built yet): writes them as elements of their own (a file the export just wrote of the
// working drawing), or leaves them out (a file chosen by the user, maybe of another drawing).
enum class PartsWithoutElement { Write, Leave };

// Rewrites the file: to scratchPath when one is given (the file stays as it is), else back to
// the file itself, and only when that could be replaced (a read-only file stays untouched).
// false when the file could not be read or the result could not be written.
bool RewriteExport(const std::wstring& path, const std::wstring& scratchPath = {},
                   PartsWithoutElement missing = PartsWithoutElement::Write);

// The entity's colour index through the host's colour table, each component 0-1; all 0 when it
// cannot be opened.
std::array<double, 3> ColourOf(host::ObjectId entity);

// Whether the file could be deleted: it exists and is not read-only.
bool CanReplaceFile(const std::wstring& path);

}  // namespace kxifc
