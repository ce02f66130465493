// The commands behind the status-bar tool's switches and its rotate button: the dynamic
// attribute display on and off, and the rotation of picked equipment.
#pragma once

namespace kxtool {

// KX_TOLL_TIP_ON: checks the dynamic-display box, turns the host's AutoSnap tooltips on (bit 4
// of AUTOSNAP) and its rollover tips off (ROLLOVERTIPS 0), so the two do not overlap.
void TipsOn_Command();
// KX_TOLL_TIP_OFF: unchecks the box.
void TipsOff_Command();

// TOOL_KK_ROTATE: picked equipment blocks turn by an angle asked relative (Enter: 90 degrees)
// or, after the keyword "A", absolute. The host status: Cancel when the pick or the angle is
// cancelled, Normal otherwise (also when no equipment was picked).
int RotateEquipment();
void RotateEquipment_Command();

}  // namespace kxtool
