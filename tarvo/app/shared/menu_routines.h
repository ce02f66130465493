// The caption, text and icon of a menu command from the plug-in's menu table
// "<system folder>\メニュー\Kxce.mni" ("|"-separated: command, caption, text, icon file).
#pragma once

#include <string>

// The first row whose command equals command (case ignored) gives caption, text and the icon
// path "<system folder>\メニュー\<icon file>". The icon size from option ｱｲｺﾝ (32 when missing);
// -1, outputs unchanged, when the table or the row is missing. Rows short of four fields are
// skipped.
int KxceComn_FindMenuItem(const std::wstring& command, std::wstring& caption,
                          std::wstring& iconPath, std::wstring& text);
