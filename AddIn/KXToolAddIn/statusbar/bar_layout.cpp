#include "AddIn/KXToolAddIn/statusbar/bar_layout.h"

#include "host/base/numbers.h"


namespace kxtool {

namespace {

constexpr int kTopPx = 4;
constexpr int kBottomPx = 18;
constexpr int kMenuYear = 2009;
constexpr int kMenuShiftPx = 55;

struct Row {
    int id;
    const wchar_t* caption;
    BarControlKind kind;
    int left;
    int right;
};

// Places before the shift of the menu button.
constexpr Row kRows[] = {
    {bar_id::kClickMode, kDoubleClickCaption, BarControlKind::CheckBox, 5, 105},
    {bar_id::kDynamicTips, L"ﾀﾞｲﾅﾐｯｸ属性表示", BarControlKind::CheckBox, 110, 225},
    {bar_id::kQuickSelect, L"ｸｲｯｸ選択", BarControlKind::Button, 230, 300},
    {bar_id::kPlaceAttr, L"属性値記入", BarControlKind::Button, 310, 400},
    {bar_id::kAttrEdit, L"属性編集", BarControlKind::Button, 400, 470},
    {bar_id::kGuideLine, L"作図線", BarControlKind::Button, 480, 535},
    {bar_id::kLumpMove, L"一括移動", BarControlKind::Button, 550, 620},
    {bar_id::kRotate, L"機器回転", BarControlKind::Button, 630, 700},
    {bar_id::kBlockErase, L"注記、経路記号削除", BarControlKind::Button, 710, 840},
};

}  // namespace

int HostReleaseYear(const std::wstring& settingsFile)
{
    // The path may use either separator.
    const std::size_t slash = settingsFile.find_last_of(L"\\/");
    const std::wstring name =
        slash == std::wstring::npos ? settingsFile : settingsFile.substr(slash + 1);
    if (name.size() < 13)
        return 0;
    return host::WtoI(name.substr(9, 4));
}

std::vector<BarControl> BarLayout(int hostYear, bool blockInErase)
{
    std::vector<BarControl> controls;
    const bool withMenu = hostYear >= kMenuYear;
    if (withMenu)
        controls.push_back(
            {bar_id::kMenu, L"ﾒﾆｭｰ", BarControlKind::ToggleButton, {5, kTopPx, 55, kBottomPx}});
    const int shift = withMenu ? kMenuShiftPx : 0;
    for (const Row& row : kRows) {
        if (row.id == bar_id::kBlockErase && !blockInErase)
            continue;
        const host::RectPx rect{shift + row.left, kTopPx, shift + row.right, kBottomPx};
        controls.push_back({row.id, row.caption, row.kind, rect});
    }
    return controls;
}

}  // namespace kxtool
