// The part drawing gallery's commands, transparent: TOOL_DxfDraw places every part drawing of a
// chosen folder tree, TOOL_DxfPitch asks for the pitch between parts and rows, TOOL_DxfContinue
// switches between restarting at the origin and going on after the last part.
#pragma once

namespace kxtool {

// Asks for the folder ("フォルダを選択してください") and places its candidates, restarting at the
// origin when the restart switch is on, with the meter "自動配置中...[done/total]".
void DxfDraw_Command();

// "\nﾋﾟｯﾁ: <%.1lf>:" with the current pitch: a number becomes the pitch; Enter and cancel keep it.
void DxfPitch_Command();

// Negates the restart switch and says which way the next placement goes.
void DxfContinue_Command();

}  // namespace kxtool
