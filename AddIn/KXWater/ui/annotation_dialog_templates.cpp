// The templates of the annotation settings dialog 205 and its pages 203 (flag marks) and 204
// (route dimensions).
#include "AddIn/KXWater/ui/annotation_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"

#include <span>

namespace kxwater {

namespace {

using namespace host::style;
namespace aids = annotation_ids;

struct Row {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    int x, y, width, height;
    unsigned style;
};

constexpr unsigned kEditStyle = kBorder | kEditAutoHScroll | kTabStop;
constexpr unsigned kListStyle = kComboDropList | kVScroll | kTabStop;
constexpr unsigned kColorStyle =
    kComboDropList | kComboOwnerDrawFixed | kComboHasStrings | kVScroll | kTabStop;
// The pages' own buttons stay hidden and disabled: the tab dialog's are used.
constexpr unsigned kHiddenButton = kTabStop | kDisabled;

host::DialogTemplate Page(int id, int width, int height, std::span<const Row> rows)
{
    host::DialogTemplate t{.id = id,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kChild,
                           .rectDlu = {0, 0, width, height}};
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}

}  // namespace

host::DialogTemplate FlagPageTemplate()
{
    const Row rows[] = {
        {-1, L"Static", L"文字高さ", 14, 20, 50, 10, 0},
        {aids::kTextHeight, L"Edit", L"", 70, 18, 50, 13, kEditStyle},
        {-1, L"Static", L"引出し角", 14, 36, 50, 10, 0},
        {aids::kLeaderAngle, L"Edit", L"", 70, 34, 50, 13, kEditStyle},
        {-1, L"Static", L"引出し長", 14, 52, 50, 10, 0},
        {aids::kLeaderLength, L"Edit", L"", 70, 50, 50, 13, kEditStyle},
        {-1, L"Static", L"区切り文字", 14, 68, 50, 10, 0},
        {aids::kSeparator, L"Edit", L"", 70, 66, 50, 13, kEditStyle},
        {-1, L"Static", L"矢印サイズ", 14, 84, 50, 10, 0},
        {aids::kArrowSize, L"Edit", L"", 70, 82, 50, 13, kEditStyle},
        {-1, L"Static", L"色", 14, 100, 50, 10, 0},
        {aids::kColor, L"ComboBox", L"", 70, 98, 90, 120, kColorStyle},
        {-1, L"Static", L"矢印", 14, 116, 50, 10, 0},
        {aids::kArrow, L"ComboBox", L"", 70, 114, 90, 120, kListStyle},
        {aids::kClass, L"ComboBox", L"", 184, 18, 80, 80, kListStyle},
        {aids::kAttributes, L"ListView", L"", 184, 34, 100, 100,
         kListViewReport | kListViewSingleSel | kListViewShowSelAlways | kBorder | kTabStop},
        {aids::kUp, L"Button", L"▲", 290, 56, 20, 14, kTabStop},
        {aids::kDown, L"Button", L"▼", 290, 76, 20, 14, kTabStop},
        {aids::kTitles, L"ComboBox", L"", 184, 140, 100, 120, kListStyle},
        {aids::kAdd, L"Button", L"追加", 184, 158, 32, 14, kTabStop},
        {aids::kDelete, L"Button", L"削除", 218, 158, 32, 14, kTabStop},
        {aids::kEdit, L"Button", L"編集", 252, 158, 32, 14, kTabStop},
        {host::kIdOk, L"Button", L"設定", 14, 158, 40, 14, kHiddenButton},
        {host::kIdCancel, L"Button", L"終了", 60, 158, 40, 14, kHiddenButton},
        // The group boxes last, so that they lie beneath the controls they frame.
        {-1, L"Button", L"プロパティ", 7, 6, 166, 128, kButtonGroupBox},
        {-1, L"Button", L"属性設定", 177, 6, 140, 172, kButtonGroupBox},
    };
    return Page(aids::kFlagPage, 324, 184, rows);
}

host::DialogTemplate DimPageTemplate()
{
    const Row rows[] = {
        {-1, L"Static", L"文字高さ", 14, 20, 60, 10, 0},
        {aids::kTextHeight, L"Edit", L"", 80, 18, 50, 13, kEditStyle},
        {-1, L"Static", L"文字はなれ量", 14, 36, 60, 10, 0},
        {aids::kLeaderAngle, L"Edit", L"", 80, 34, 50, 13, kEditStyle},
        {-1, L"Static", L"補助線はなれ量", 14, 52, 60, 10, 0},
        {aids::kLeaderLength, L"Edit", L"", 80, 50, 50, 13, kEditStyle},
        {-1, L"Static", L"矢印サイズ", 14, 68, 60, 10, 0},
        {aids::kSeparator, L"Edit", L"", 80, 66, 50, 13, kEditStyle},
        {-1, L"Static", L"色", 14, 84, 60, 10, 0},
        {aids::kColor, L"ComboBox", L"", 80, 82, 90, 120, kColorStyle},
        {-1, L"Static", L"矢印", 14, 100, 60, 10, 0},
        {aids::kArrow, L"ComboBox", L"", 80, 98, 90, 120, kListStyle},
        {host::kIdOk, L"Button", L"設定", 14, 158, 40, 14, kHiddenButton},
        {host::kIdCancel, L"Button", L"終了", 60, 158, 40, 14, kHiddenButton},
        {-1, L"Button", L"プロパティ", 7, 6, 180, 112, kButtonGroupBox},
    };
    return Page(aids::kDimPage, 324, 184, rows);
}

host::DialogTemplate AnnotationDialogTemplate()
{
    host::DialogTemplate t{.id = annotation_ids::kTabDialog,
                           .caption = L"環境設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 340, 228}};
    t.items.push_back({annotation_ids::kTabs, L"TabStrip", L"", {6, 6, 334, 204}, kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"設定", {224, 208, 274, 222}, kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"終了", {280, 208, 330, 222}, kTabStop});
    return t;
}

}  // namespace kxwater
