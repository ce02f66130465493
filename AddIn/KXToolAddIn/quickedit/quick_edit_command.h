// TOOL_EXT_EDIT: the route quick edit the last accepted click asked for (quick_edit_start.h). The
// editor opens where the click was with the piece's current size or height (a pipe's size chosen
// from the sizes of its material, 材質\<S040>-RT.csv in the system folder), and OK hands the
// entered value and direction to the route rework (quick_edit_apply.h). Without a pending click, or
// for a pipe's size without the main plug-in's settings query, nothing is edited.
#pragma once

namespace kxtool {

void QuickEdit_Command();

}  // namespace kxtool
