// The height shown in the rack palette's level list (control 605, beside "FL："): selecting or
// adding a height text, formatting a height at the real-precision setting, and handing a height
// to the palette as if the user had chosen it. Main thread only.
#pragma once

#include <string>
#include <utility>

class CCRackView;

namespace tarvo::rack {

// The setting 実数精度桁数 as a number; 0 when it is missing or empty.
int RackRealDigits();

// The height as the palette shows it: "%d" of the height cut toward zero when the setting
// 実数精度桁数 is 0 (or empty), else KxComn_RealFormat with that many decimals, rounded.
std::wstring FormatRackHeight(double height);

// Selects the level-list entry equal to the text, else inserts the text at the end of the list
// and selects it; the palette's current height text becomes the text. An entry that only begins
// with the text ("100" for "10") is not taken: the palette shows the height it was given.
void SelectRackHeightText(std::wstring text, CCRackView& palette);

// The height formatted (FormatRackHeight) and shown with SelectRackHeightText. The flag has no
// effect.
void SetRackHeightValue(CCRackView& palette, double height, int flag);

// Nothing when the palette's current height text already reads as the height. Otherwise the
// formatted height becomes that text; its entry of the level list (the equal one, else one added
// in order by KxComn_ComboBoxAdd, whole numbers) is selected, and the palette window receives the
// command of control 605 for a changed selection (0x1025D), then for lost focus (0x4025D), so
// that it takes the height as if the user had chosen it.
void ApplyRackHeightToPalette(double height, CCRackView& palette);

// The level a route start took from its part, shown as the palette's level: the text of
// KxComn_RealFormat with decimals; its entry of the level list (the equal one, else one added in
// order by KxComn_ComboBoxAdd, whole numbers) is selected and the text becomes the list's text
// and the palette's current height; the palette window then receives the command of control 605
// for lost focus (0x4025D), so that it takes the level as if the user had typed it.
void ShowRackStartLevel(double level, int decimals, CCRackView& palette);

// The palette's current height as text, formatted as FormatRackHeight does.
std::wstring GetRackPaletteHeightText(const CCRackView& palette);

// The names the rack section code uses.
inline void RackCore_SetLevelText(std::wstring text, CCRackView& palette)
{
    SelectRackHeightText(std::move(text), palette);
}
inline void RackCore_SetLevelNumber(double height, CCRackView& palette)
{
    ApplyRackHeightToPalette(height, palette);
}

}  // namespace tarvo::rack
