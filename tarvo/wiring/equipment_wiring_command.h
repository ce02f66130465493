// KX_ROOT_VORELKIS (定型機器): the picked equipment wired row by row. The parts are ordered from
// the lowest one outwards, the directions in which the others lie go to the row-direction list
// (282) of the wiring palette, and the palette's equipment drag previews the wires along the
// chosen direction, bend shape, bend angle and offset. Main thread only.
#pragma once

#include "host/ui/message.h"

struct dragdata;
class CWiringView;

namespace tarvo::wiring {

void StandardEquipmentWiringCommand();
// The equipment drag over the palette's prepared parts (m_ids, m_pts, m_nMode and the row
// direction in 282): a temporary "DRAG" block follows the cursor, erased when the drag ends;
// afterwards the rows are forgotten and the mode is 0. False when the block could not be made.
bool RunEquipmentDrag(CWiringView& palette);
// The equipment drag's messages on the palette (its mode 1); false for other messages.
// The preview of every wire made again for the drag's point (the rows collected again when the
// row direction changed).
void RebuildEquipmentPreview(CWiringView& palette, dragdata& drag);
bool HandleEquipmentDragMessage(CWiringView& palette, host::Message& m, host::LResult& result);

}  // namespace tarvo::wiring
