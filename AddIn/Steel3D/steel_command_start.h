// What the steel plug-ins' commands (tower, stage, ladder) read before their dialog opens.
#pragma once

// Fills the steel state's folders and files from the settings and reads the member styles
// afresh. Without the support template (the steel catalogue's drawing) it prints
// "鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。" and answers false: the command ends there.
bool Steel3D_BeginSteelCommand();
