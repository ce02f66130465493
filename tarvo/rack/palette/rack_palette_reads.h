// What other commands read and set on the cable-rack palette besides its size panel: the kind
// and material with their codes, the equipment riser, the slope angle and the caption of the
// riser-direction button. Main thread only.
#pragma once

#include <string>

class CCRackView;

// The selected kind, the S041 value whose text is the selected material, and the pair code of
// the two; false when neither list has a selection.
bool GetRackSizeSelection(const CCRackView& palette, std::wstring& kind, std::wstring& material,
                          std::wstring& code);
// The S041 text of an S041 value; "-" and false when no pair has that value.
bool MaterialCodeToText(const CCRackView& palette, const std::wstring& value, std::wstring& text);
// True when list 276 has a selection other than its first item.
bool IsEquipmentRiserOn(const CCRackView& palette);
// 無 (false) or 有 (true) selected in list 276.
void SetEquipmentRiser(CCRackView& palette, bool on);
// The number in edit 270; 45 without the control.
double GetRackSlopeAngle(const CCRackView& palette);
// Button 607's caption by the riser direction: "上" up (0), "下" down.
void UpdateRiserButtonCaption(CCRackView& palette);
