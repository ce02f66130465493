// The template of the interference-check dialog 200 "干渉ﾁｪｯｸ".
#include "AddIn/KXTA/app/interference_dialog.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

// Builds the panel at its full height from one table of rows. OnInit later cuts the window at
// kCutLine, so rows placed below y = 60 exist and can be addressed but lie outside the visible
// part.
host::DialogTemplate InterferenceDialogTemplate()
{
    using namespace host::style;
    namespace ids = kxta::interference_dialog;
    // Rows give a corner with width and height; the loop at the end turns that into the two
    // corners an item needs.
    struct Row {
        int id;
        const wchar_t* className;
        const wchar_t* text;
        int x, y, width, height;
        unsigned style;
    };
    // The order matters: items are created in it, and the Tab key follows it. Labels that no
    // handler addresses share the id -1. The two group boxes start at the same corner; the top one
    // ends at 2 + 57 = 59, just above the cut line, and the dialog hides the tall one when it
    // cuts.
    const Row rows[] = {
        {ids::kRouteRoute, L"Button", L"経路 - 経路", 15, 13, 61, 16, kTabStop},
        {ids::kRouteEquipment, L"Button", L"経路 - 機器", 87, 13, 63, 16, kTabStop},
        {ids::kRouteStructure, L"Button", L"経路 - 躯体", 15, 36, 61, 16, kTabStop},
        {ids::kClear, L"Button", L"クリア", 87, 36, 63, 16, kTabStop},
        {ids::kCutLine, L"Static", L"", 15, 60, 138, 1, kLabelSunken},
        {ids::kAllBeams, L"Button", L"経路 - 躯体(T)", 14, 70, 61, 29, kTabStop},
        {ids::kSleeveTag, L"Button", L"スリーブタグ", 86, 71, 63, 16, kTabStop},
        {ids::kWriteElevation, L"Button", L"取付け高さ記入", 86, 92, 62, 10,
         kButtonAutoCheckBox | kTabStop},
        {-1, L"Static", L"文字高さ", 85, 110, 28, 9, kLabelLeft},
        // The dialog binds the add-in's numeric field to it.
        {ids::kTextHeight, L"Edit", L"", 115, 107, 20, 14, kBorder | kEditAutoHScroll | kTabStop},
        {-1, L"Static", L"mm", 138, 110, 14, 10, kLabelLeft},
        {ids::kClearTags, L"Button", L"クリア", 15, 103, 63, 16, kTabStop},
        {ids::kBeamThrough, L"Button", L"梁貫通範囲", 14, 128, 61, 16, kTabStop},
        {ids::kBeamClear, L"Button", L"梁貫通範囲削除", 85, 128, 61, 16, kTabStop},
        {ids::kSleeveCheck, L"Button", L"ｽﾘｰﾌﾞ間隔ﾁｪｯｸ", 14, 148, 61, 16, kTabStop},
        {ids::kArrowClear, L"Button", L"矢印記号削除", 85, 148, 61, 16, kTabStop},
        {ids::kSlabSleeves, L"Button", L"ｽﾗﾌﾞ貫通ｽﾘｰﾌﾞ", 14, 168, 61, 16, kTabStop},
        {ids::kMoveSleeves, L"Button", L"ｽﾘｰﾌﾞ位置補正", 85, 168, 61, 16, kTabStop},
        // The group boxes last, so that they lie beneath the controls they frame.
        {ids::kTopGroup, L"Button", L"干渉ﾁｪｯｸ", 7, 2, 153, 57, kButtonGroupBox},
        {ids::kWholeGroup, L"Button", L"干渉ﾁｪｯｸ", 7, 2, 153, 190, kButtonGroupBox},
    };
    // Positions and sizes are in dialog units, which scale with the font, so another face or size
    // changes the whole layout.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"干渉ﾁｪｯｸ",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 167, 199}};
    // The first button, at 15, 13 and sized 61 by 16, becomes the rectangle 15, 13, 76, 29.
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}
