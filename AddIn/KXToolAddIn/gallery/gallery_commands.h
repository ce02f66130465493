// The part drawing gallery's settings commands, transparent: TOOL_DxfPitch asks for the pitch
// between parts and rows, TOOL_DxfContinue switches between restarting at the origin and going on
// after the last part.
#pragma once

namespace kxtool {

// "\nﾋﾟｯﾁ: <%.1lf>:" with the current pitch: a number becomes the pitch; Enter and cancel keep it.
void DxfPitch_Command();

// Negates the restart switch and says which way the next placement goes.
void DxfContinue_Command();

}  // namespace kxtool
