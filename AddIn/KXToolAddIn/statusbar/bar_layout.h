// The controls of the status-bar tool, in creation order, with their ids, captions and places:
// hosts of 2009 and later get the "ﾒﾆｭｰ" button first and every other control moves 55 pixels
// to the right; the erase button exists only with option BLOCK_IN_ERASE on.
#pragma once

#include "host/ui/geometry_px.h"

#include <string>
#include <vector>

namespace kxtool {

namespace bar_id {
constexpr int kAttrEdit = 2006;
constexpr int kPlaceAttr = 2007;
constexpr int kQuickSelect = 2008;
constexpr int kDynamicTips = 2009;  // check box: dynamic attribute display
constexpr int kGuideLine = 2010;
constexpr int kLumpMove = 2011;
constexpr int kRotate = 2012;
constexpr int kBlockErase = 2013;
constexpr int kMenu = 2014;
constexpr int kClickMode = 3000;  // check box: single-click editing
}  // namespace bar_id

inline constexpr wchar_t kDoubleClickCaption[] = L"ﾀﾞﾌﾞﾙｸﾘｯｸ有効";
inline constexpr wchar_t kSingleClickCaption[] = L"ｼﾝｸﾞﾙｸﾘｯｸ有効";

enum class BarControlKind { Button, CheckBox, ToggleButton };

struct BarControl {
    int id;
    std::wstring caption;
    BarControlKind kind;
    host::RectPx rect;  // in the bar's client area
};

// The host release year that the main settings file's name carries (the four characters from
// the tenth: "QZMEAEEEE2017.ini" gives 2017); 0 when the name is shorter or holds no number.
int HostReleaseYear(const std::wstring& settingsFile);

// The controls for that year, with the erase button when blockInErase.
std::vector<BarControl> BarLayout(int hostYear, bool blockInErase);

}  // namespace kxtool
