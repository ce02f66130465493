// The template of the sleeve-creation dialog 9 "スリーブ作成" and its two type pictures.
#include "AddIn/KXTA/ui/sleeve_info_dialog.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"

// Row order carries meaning: it sets the tab order, the extent of the radio group and which
// control lies on top, so a new control has to be placed with all three in mind.
host::DialogTemplate SleeveInfoDialogTemplate()
{
    using namespace host::style;
    namespace ids = kxta::sleeve_dialog;
    struct Row {
        int id;
        const wchar_t* className;
        const wchar_t* text;
        int x, y, width, height;
        unsigned style;
    };
    // Shared by the combo boxes. The height in their rows includes the opened list, which is why
    // it runs from 75 to 160 units beside labels of about 9.
    const unsigned list = kTabStop | kVScroll;
    // kGroup on the round button opens the radio group and kGroup on the first size box ends it,
    // so the two type buttons exclude each other and no other control joins them. Rows with id -1
    // are labels and frames that need no look-up by id. The use symbol can only be picked from its
    // list, while the other four combo boxes also take typed text.
    const Row rows[] = {
        {-1, L"Static", L"用途記号", 7, 9, 32, 10, kLabelLeft},
        {ids::kUseSymbol, L"ComboBox", L"", 43, 7, 30, 75, kComboDropList | list},
        {-1, L"Static", L"経路記号", 85, 9, 33, 9, kLabelLeft},
        {ids::kRouteSymbol, L"ComboBox", L"", 117, 7, 39, 151, kComboDropDown | list},
        {ids::kRound, L"Button", L"", 20, 38, 54, 33,
         kButtonAutoRadio | kButtonBitmap | kGroup | kTabStop},
        {ids::kRectangular, L"Button", L"", 87, 38, 53, 34, kButtonAutoRadio | kButtonBitmap},
        {-1, L"Static", L"ｽﾘｰﾌﾞｻｲｽﾞ", 7, 85, 35, 9, kLabelLeft},
        {ids::kSize1, L"ComboBox", L"", 43, 83, 44, 160, kComboDropDown | list | kGroup},
        {ids::kTimes, L"Static", L"×", 94, 86, 8, 8, kLabelLeft},
        {ids::kSize2, L"ComboBox", L"", 109, 83, 47, 151, kComboDropDown | list},
        // One unit wider than the sleeve panel of old, so that the label shows whole in the host
        // font.
        {-1, L"Static", L"取付高さ", 7, 107, 28, 8, kLabelLeft},
        {ids::kMountHeight, L"ComboBox", L"", 42, 104, 44, 131, kComboDropDown | list},
        {ids::kWriteElevation, L"Button", L"取付け高さ記入", 14, 135, 59, 9,
         kButtonAutoCheckBox | kTabStop},
        {-1, L"Static", L"文字高さ", 82, 136, 28, 9, kLabelLeft},
        // The dialog binds the add-in's numeric field to it.
        {ids::kTextHeight, L"Edit", L"", 111, 133, 22, 13, kBorder | kEditAutoHScroll | kTabStop},
        {-1, L"Static", L"mm", 137, 135, 16, 9, kLabelLeft},
        {ids::kRun, L"Button", L"実行", 23, 160, 50, 14, kTabStop},
        {ids::kClearTags, L"Button", L"クリア", 93, 160, 50, 14, kTabStop},
        // The group boxes last, so that they lie beneath the controls they frame.
        {-1, L"Button", L"ｽﾘｰﾌﾞﾀｲﾌﾟ", 7, 26, 149, 51, kButtonGroupBox},
        {-1, L"Button", L"ｽﾘｰﾌﾞﾀｸﾞ", 7, 123, 149, 29, kButtonGroupBox},
    };
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"スリーブ作成",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 163, 178}};
    // Rows hold a width and a height, items the right and bottom edges: the round button at 20, 38
    // with size 54 by 33 becomes {20, 38, 74, 71}.
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}

// Each picture is looked up on its own, so a repeated call draws nothing again and a call after
// one failed registration makes just the picture that is absent.
void RegisterSleeveTypeBitmaps(host::ModuleHandle module)
{
    namespace ids = kxta::sleeve_dialog;
    const host::Rgb ground{240, 240, 232};
    const host::Rgb ink{0, 0, 0};
    if (!host::LoadModuleBitmap(module, ids::kSquareBitmap)) {
        host::Canvas canvas(45, 47, ground);
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, ink});
        (void)canvas.Use(host::NullBrush());
        // The null brush leaves the inside in the ground colour, so only a thin outline 33 wide
        // and 33 high is drawn.
        canvas.DrawRect({6, 7, 39, 40});
        (void)host::RegisterModuleBitmap(module, ids::kSquareBitmap, canvas.RenderToBitmap());
    }
    if (!host::LoadModuleBitmap(module, ids::kCircleBitmap)) {
        host::Canvas canvas(48, 48, ground);
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, ink});
        (void)canvas.Use(host::NullBrush());
        // The bounding box is 34 each way, which makes the oval a circle, and it leaves a margin
        // of 7 on every side of the 48 by 48 canvas.
        canvas.DrawOval({7, 7, 41, 41});
        (void)host::RegisterModuleBitmap(module, ids::kCircleBitmap, canvas.RenderToBitmap());
    }
}
