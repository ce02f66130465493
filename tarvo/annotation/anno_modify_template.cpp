// The template of the annotation-modify dialog 8000 "注記編集".
#include "tarvo/annotation/anno_modify_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"

namespace {

namespace ids = tarvo::annotation::anno_modify;
using namespace host::style;

// Button style that lets a caption wrap onto a second line; the two buttons that are 24 and 36
// units high carry it.
constexpr unsigned kMultiLine = 0x2000;

// Takes a corner and a size, while the template stores two corners. Items are kept in the order of
// the calls, so moving a call also moves its control in the template's item list.
void Add(host::DialogTemplate& t, int id, const wchar_t* kind, const wchar_t* text, int x, int y,
         int w, int h, unsigned style)
{
    // The check box at 5, 5 with size 67 by 10 is stored as the rectangle 5, 5, 72, 15.
    t.items.push_back({id, kind, text, {x, y, x + w, y + h}, style});
}

}  // namespace

// The two drop lists are wider than their stated 46 and 32 units, so that "経路中央" and the
// elevation words show whole in the host's font; the buttons after the second move along.
host::DialogTemplate AnnoModifyTemplate()
{
    // No system menu: the dialog has no working close box.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"注記編集",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = {0, 0, 315, 110}};
    // No button-kind bit is set, which makes a "Button" item a plain push button.
    const unsigned push = kTabStop;
    // An auto check box flips its own mark on a click, so a handler reads the new state and need
    // not set it.
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    Add(t, ids::kMoveAlongRoute, L"Button", L"経路に沿って移動", 5, 5, 67, 10, check);
    // The height of 78 takes in the opened list; closed, the box shows just one row.
    Add(t, ids::kPlaceAt, L"ComboBox", L"", 75, 3, 56, 78, kComboDropList | kVScroll | kTabStop);
    Add(t, ids::kSizeMode, L"Button", L"ｻｲｽﾞ", 5, 19, 32, 14, push);
    Add(t, ids::kElevationMode, L"Button", L"取付高さ", 39, 19, 32, 14, push);
    // This list starts disabled and takes no input until code enables it.
    Add(t, ids::kElevationWord, L"ComboBox", L"", 73, 19, 39, 37,
        kComboDropList | kVScroll | kTabStop | kDisabled);
    Add(t, ids::kUseMode, L"Button", L"用途", 114, 19, 32, 14, push);
    Add(t, ids::kDeleteMode, L"Button", L"削除", 148, 19, 32, 14, push);
    Add(t, ids::kArrowReversal, L"Button", L"竪管注記矢印反転", 181, 9, 36, 24, push | kMultiLine);
    Add(t, ids::kLeader, L"Button", L"引出線", 5, 37, 34, 12, check);
    Add(t, ids::kLeaderDetail, L"Button", L"引出詳細", 39, 35, 32, 14, push);
    Add(t, ids::kNoteDetail, L"Button", L"注記詳細", 73, 35, 32, 14, push);
    Add(t, ids::kRotate, L"Button", L"文字回転", 108, 35, 32, 14, push);
    // Unlike the two drop lists above, this box has an edit field, so an angle missing from the
    // list can be typed.
    Add(t, ids::kRotateValue, L"ComboBox", L"", 143, 36, 32, 45, kComboDropDown | kTabStop);
    // An empty static one unit high serves as a dividing line across the dialog.
    Add(t, ids::kLineUpper, L"Static", L"", 0, 52, 314, 1, 0);
    Add(t, ids::kSizeChange, L"Button", L"ｻｲｽﾞ変更", 48, 56, 41, 14, push);
    Add(t, ids::kHeightChange, L"Button", L"高さ変更", 131, 56, 41, 14, push);
    Add(t, ids::kLineLower, L"Static", L"", 4, 74, 213, 1, 0);
    // Both frames with id -1 share that id, so neither can be looked up on its own; give a frame
    // its own id before code has to reach it.
    Add(t, -1, L"Button", L"属性変更", 121, 84, 60, 23, kButtonGroupBox);
    Add(t, ids::kValue1Label, L"Static", L"S", 122, 95, 8, 8, 0x2);
    Add(t, ids::kValue2Label, L"Static", L"S", 149, 95, 8, 8, 0x2);
    // The two value fields are read-only and have no tab stop: they display values, and the
    // keyboard passes over them.
    Add(t, ids::kValue1, L"Edit", L"", 133, 93, 15, 12, kBorder | host::style::kEditReadOnly);
    Add(t, ids::kValue2, L"Edit", L"", 161, 93, 14, 12, kBorder | host::style::kEditReadOnly);
    Add(t, -1, L"Button", L"一括作図", 4, 82, 86, 25, kButtonGroupBox);
    Add(t, ids::kBatchSize, L"Button", L"サイズ", 10, 90, 33, 14, push);
    Add(t, ids::kBatchElevation, L"Button", L"取付高さ", 51, 90, 33, 14, push);
    Add(t, ids::kTextSize, L"Button", L"文字ｻｲｽﾞ", 228, 9, 25, 36, push | kMultiLine);
    Add(t, ids::kApplyHeight, L"Button", L"ｻｲｽﾞ", 257, 9, 26, 10, check);
    Add(t, ids::kApplyWidth, L"Button", L"比率", 257, 22, 26, 10, check);
    Add(t, ids::kApplyRotation, L"Button", L"角度", 257, 35, 25, 10, check);
    Add(t, ids::kHeightValue, L"Edit", L"", 284, 6, 22, 12, kBorder | kTabStop);
    Add(t, ids::kWidthValue, L"Edit", L"", 284, 20, 22, 12, kBorder | kTabStop);
    Add(t, ids::kRotationValue, L"Edit", L"", 284, 34, 22, 12, kBorder | kTabStop);
    // This frame has an id of its own, so code can address it along with the size, ratio and angle
    // controls it surrounds.
    Add(t, ids::kTextSizeGroup, L"Button", L"", 224, 0, 86, 49, kButtonGroupBox);
    // The button fills the gap between the rotation box, which ends at 175, and the frame, which
    // starts at 224; widening it would overlap one of them.
    Add(t, ids::kSymbolReversal, L"Button", L"経路記号反転", 176, 34, 48, 16, push);
    return t;
}
