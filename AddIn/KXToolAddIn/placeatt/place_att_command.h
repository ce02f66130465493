// TOOL_PLACE_ATT: writes attribute values of one program block into the drawing, chosen in the
// attribute palette and placed by a drag, with or without a leader.
#pragma once

namespace kxtool {

void PlaceAtt_Command();

}  // namespace kxtool
