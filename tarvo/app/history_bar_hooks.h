// The shell's side of the recent-parts bar and of the design manager's special placement: the
// bar made by the drawing set-up when [ｵﾌﾟｼｮﾝ] 部品箱 is "ON", a pressed button's part handed to
// the placement, the list written after a save and read again for the drawing made current, and
// KX_PARTS_SPECIAL. Main thread only.
#pragma once

#include <string_view>

struct PartPlaceInfo;

namespace tarvo {

// Makes the history bar when the settings ask for it and none exists.
void MakeHistoryBarWhenWanted();
// A pressed button's part becomes the part to place and KX_KIKI_DESIGN starts its placement.
void ChooseHistoryPart(const PartPlaceInfo& part);
// The bar writes its history beside the drawing just saved at path.
void SaveHistoryAfterSave(std::wstring_view path);
// The bar shows the history of the drawing that became current.
void ReloadHistoryForCurrentDrawing();
// KX_PARTS_SPECIAL: the placement without a simultaneous-placement part.
void PartsSpecialCommand();

}  // namespace tarvo
