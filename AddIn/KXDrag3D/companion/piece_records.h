// The 3D placement records on real entities: read from drawn parts, written onto the drag's
// pieces at a step, and the height attributes of sloped segments after the 3D view changed
// them. The arithmetic is records/placement_records.h; this file reads and writes the objects.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string_view>

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

// The application's record on the object; empty when absent or the object does not open.
host::StringList RecordOf(host::ObjectId id, std::wstring_view app);
// Whether the part is a route segment (part names beginning "RT").
bool IsRouteSegment(host::ObjectId id);

// Writes the records of a step onto every piece of the drag (before the owner commits them),
// from the companion's rise state and the owning palette it read.
void WriteStepRecords(CKxDrag3D& companion, dragdata& data);

// For each handle text that resolves to a route segment with KX_SLOPE3D, KX_ROTATE3D and
// KX_ZDIR3D: S401 and S402 recomputed from its Z direction, written with the REALACCURACY of
// settingsFile into its KX_ATTR. The number of segments written.
int CorrectSlopesAfter3dChange(const host::StringList& handles, std::wstring_view settingsFile);

}  // namespace kxdrag3d
