// The multi-wire list table drawn into its block: the laid-out frame and texts as entities of
// the block's definition, with the texts measured as the drawing's current text style draws
// them, and the table reference fitted into a rectangle the user drags open.
#pragma once

#include "AddIn/WireBundle/common/note/list_table_layout.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
class BlockReference;
}

namespace wirebundle {

// The X extent of a text of the current text style at the given height and width factor; the
// style itself is not changed.
double MeasureWithCurrentStyle(const std::wstring& text, double height, double widthFactor);

// Draws the table into the block's definition (frame lines on KXTABLE_LAYER, texts on
// KXANNO_LAYER, both ByLayer) after erasing whatever the definition held; false, with the
// definition emptied, when there are no records or the block cannot be opened.
bool BuildListTable(host::ObjectId block, const std::vector<host::StringList>& records, bool trunk,
                    const ListTableSettings& settings);

// Scales the table reference to fit the rectangle between first and other, its top-left corner
// at first, and with add puts it into the drawing. 0 on success; -1, the reference at scale 1,
// when the rectangle or the table has no width or height or the fit is too small.
int FitTableToRectangle(const host::Point3d& first, const host::Point3d& other,
                        host::BlockReference& reference, bool add);

}  // namespace wirebundle
