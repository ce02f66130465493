// The pieces of the cable-rack palette window's behaviour, one job each: filling its lists,
// its refresh, its system mode, its commands and its slope state. Called by the window and the
// palette host. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/fwd.h"

#include <string>

class CCRackView;

namespace tarvo::rack::palette {

// ---- lists (rack_view_lists.cpp) ----
// Width, height and mounting-level lists from their files, or the built-in lists.
void FillSizeLists(CCRackView& palette);
// 種別・材質.csv and the S041 pairs of 属性IDパラメータ.csv into the palette's lists.
void LoadKindTables(CCRackView& palette);
// The kind list refilled, its first item selected, then the materials of that kind.
void FillKindList(CCRackView& palette);
void RefillMaterials(CCRackView& palette);
// The wiring categories of the project, the first selected.
void FillCategories(CCRackView& palette);
// The divisions of the selected category: the remembered division when the remembered category
// was found, else "幹線設備", else the first. False when the category has none.
bool RefillDivisions(CCRackView& palette);
// The selected texts of the category and division lists.
std::wstring SelectedCategory(const CCRackView& palette);
std::wstring SelectedDivision(const CCRackView& palette);

// ---- refresh (rack_view_refresh.cpp) ----
// "%s\経路\配線\%s\%s\ｹｰﾌﾞﾙﾗｯｸ" of the standard-parts folder, category and division; empty
// when a component from the data is not a plain folder name.
std::wstring PartTableFolder(const std::wstring& partsFolder, const std::wstring& category,
                             const std::wstring& division);
// The part table of the folder for the first (親桁) or second (子桁) beam representation.
std::wstring PartTablePath(const std::wstring& folder, bool mainBeam);
// Before the first refresh: "<standard parts>\経路\ｹｰﾌﾞﾙﾗｯｸ\強電用ケ－ブルラック（親桁表現）.csv".
std::wstring InitialPartTablePath(const std::wstring& partsFolder);
// Message 0x2400: the part table of the current choices, the mounting level (not with
// keepLevel) and the current line weight, linetype, layer and colour.
void RefreshRackPalette(CCRackView& palette, bool keepLevel);

// ---- system mode and the size panel (rack_view_commands.cpp) ----
// KEITOU_MODE on: 605, 437 and 237 disabled and FL "0"; otherwise enabled.
void ApplySystemMode(CCRackView& palette);
// A typed or chosen size (603, 604, 605) settled as the palette's rules say.
void SettleSizeList(CCRackView& palette, int listId);
// WM_COMMAND before the message map; true when the command was the palette's own.
bool HandleRackCommand(CCRackView& palette, int controlId, int notification);
// A height picked from the drawing becomes the mounting level when it differs from it ("%g";
// "0" in system mode): added to list 605 in its order when new, selected and announced. Nothing
// when the pick is cancelled; false then.
bool TakeRackHeightFromPick(CCRackView& palette);
// A level text into list 605: the equal item selected, else the number added in the list's
// order (KxComn_ComboBoxAdd mode 2) and selected, else the text typed; it becomes the palette's
// level. The index selected, -1 when only typed.
int WriteLevelIntoList(CCRackView& palette, const std::wstring& text);
// Button 607 in shape-change mode 3: the riser parts of "<system>\立管接続\ケーブルラック\<caption
// of 607>" in the pop-up under the button, the palette set kept from rolling up meanwhile; the
// pop-up stays shut when the folder has no parts.
void OpenRiserPartPopup(CCRackView& palette);
// Message 0x4800 (high word 607, low word the item): a part named "立上" turns the riser
// direction up, "立下" down, and 607's caption follows. 0x4801: the roll-up state back.
void OnRiserPartChosen(CCRackView& palette, host::WParam wParam);
void OnRiserPartsClosed(CCRackView& palette);
// Edit 270: "%d" when whole, else "%.1f".
void SetRackSlopeAngleText(CCRackView& palette, double angle);
// The slope controls (11047, 11048, 270) enabled or disabled.
void EnableSlopeControls(CCRackView& palette, bool enable);

}  // namespace tarvo::rack::palette
