// The drawing-scale change: KX_SCALE_CHGE rescales the equipment and parts of the drawing and
// redraws their symbols from the parts library for the new scale; the routes that were connected
// to a rescaled part are re-joined afterwards by KX_SCALE_STEP, one connected piece per command,
// all in one undo group. Main thread only.
#pragma once

#include "tarvo/common/scale_change_flags.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// One connection point of a rescaled part with route pieces connected there.
struct StConnect {
    host::Point3d target;            // the part's position after rescaling
    host::ObjectId part;             // the block reference
    int index = 0;                   // connection index
    host::ObjectIdList pieces;       // connected pieces; each step takes and drops the last one
    host::Point3d oldPoint;          // connection point before rescaling
    host::Point3d newPoint;          // connection point after rescaling
    host::ObjectIdList restoreList;  // erased for the step's re-join, to be brought back
};

// The scale-step queue KX_SCALE_STEP works through, first record first.
std::vector<StConnect>& ScaleStepQueue();

// The label of the progress meter while connections are re-joined.
inline constexpr wchar_t kScaleStepProgressLabel[] = L"機器調整中…";

// The parts-library symbol file of an equipment for a drawing scale: folder (ending in "\"),
// field 4 of its KX_LINK first element, its SSNM attribute, "_", the scale as a whole number,
// "-", field 3 and the extension ("dxf" or "kxf").
std::wstring SymbolFileName(std::wstring_view folder, std::wstring_view field4,
                            std::wstring_view symbolName, double scale, std::wstring_view field3,
                            std::wstring_view extension);

// KX_SCALE_CHGE: rescales the drawing's parts to the drawing scale and starts the re-joins.
void ScaleChangeCommand();
// KX_SCALE_STEP: re-joins one connected piece of the first queue record and queues itself again;
// with the queue empty it closes the change.
void ScaleStepCommand();

// Clears the queue and the flags of the change (for a new session and the tests).
void ResetScaleChange();

}  // namespace tarvo
