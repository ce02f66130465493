// The coordinate texts of exported parts: each connection point's world position "x,y,z" with
// the size belonging to it, and the middle point of straight pieces; and the preparation of the
// whole export list that runs the look-ups, these texts, the directions and the end links.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;
struct ExportElementRecord;

// The point text of point i (1 to 4) of the record: its block position scaled, turned by the
// rotation and moved to the insertion point; x and y "%0.4lf", z the insertion z (point 2 of a
// vertical duct: plus the S304 height), all cleaned. Points 1 and 2 keep their world position,
// the numbers unrounded.
std::wstring ExportPointText(ExportElementRecord& record, int i);

// The point texts, end sizes and middle point of one record (look-ups already run).
void PrepareRecordPoints(ExportElementRecord& record);

// For each record in list order: the output class, the fitting parameters with a duct's own
// sizes, the pipe material, the base point, a pipe's own end sizes, the point texts and the
// directions; then, over the list, the end links and the elbow heights. The cursor ends empty.
void CeqExport_PrepareRecords(ExchangeState& state);
// The point step under the name the export driver calls it by.
inline void PrepareExportPoints(ExchangeState& state)
{
    CeqExport_PrepareRecords(state);
}

}  // namespace kxceq
