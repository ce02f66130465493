// The records of a fitting placed by the level rebuilds and the port reducer: its KX_LINK and
// KX_ATTR written from the rows its part table gave, and a mirrored symbol turned back into the
// unmirrored view that shows the same. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

class CPipeRoot;

namespace tarvo::pipe {

// The view a mirrored symbol of the view number takes instead, and the turn (degrees) that
// brings it where the mirrored one stood.
struct MirrorView {
    int view = 0;
    int turnDegrees = 0;
};
// None for a view number without a counterpart (18 and any other).
std::optional<MirrorView> MirrorViewOf(int view);

// Writes KX_LINK from the link rows (when given), then the attribute rows with S501, S401 and
// SSP1 set (each only when given; appended when the rows lack it) as KX_ATTR. With link rows, a
// symbol ("RB" with "L" or "T" in its name) whose transform mirrors it is unmirrored and moved
// to the counterpart view of its KX_LINK view number, turned as the counterpart says.
void WriteFittingRecords(const CPipeRoot& root, host::ObjectId part, host::StringList rows,
                         const wchar_t* s501, const wchar_t* s401, const wchar_t* ssp1,
                         const host::StringList* linkRows);

// The first of the rows (a KX_LINK record) with field 5 (the view number) replaced, as a
// record of one row: each field followed by "|", the empty field after the last "|" left out.
host::StringList LinkRowsWithView(const host::StringList& rows, const std::wstring& view);

}  // namespace tarvo::pipe
