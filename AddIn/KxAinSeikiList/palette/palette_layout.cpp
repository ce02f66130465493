/*
 * Builds the templates of two dialogs in memory, so that their layout is kept in code tables. Both
 * builder functions give the dialog's own values and a table of rows to TemplateOf, which turns
 * the rows into template items. Nothing here creates a window or keeps state: CAinSeikiList hands
 * the palette template to its base class and later reaches the controls through the ids set here.
 */
#include "AddIn/KxAinSeikiList/palette/palette_layout.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"

#include <string>

namespace seikilist {

namespace {

namespace pid = palette_ids;

// One row of a layout table, written as left, top, width and height, whereas a template item takes
// left, top, right and bottom. className and text merely point to characters, so a row must not
// outlive the strings it names.
struct Control {
    int id;
    std::wstring_view className;
    const wchar_t* text;
    int x, y, w, h;
    unsigned style;
};

// Works on its own copy of the template and appends the rows in table order. The row 4, 7, 19, 10
// of the 室名 label becomes the rectangle {4, 7, 23, 17}.
host::DialogTemplate TemplateOf(host::DialogTemplate t, std::initializer_list<Control> controls)
{
    for (const Control& c : controls)
        t.items.push_back(
            {c.id, std::wstring(c.className), c.text, {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

}  // namespace

host::DialogTemplate SeikiPaletteTemplate()
{
    using namespace host::style;
    const unsigned edit = kBorder | kTabStop;
    const unsigned button = kButtonPush | kTabStop;
    // Rows with id -1 are labels and the separating line, which are not looked up by id. kPalette
    // and kRoomName are both 200 without a clash, as one names the dialog and the other a control
    // in it. The combo heights 115 and 65 reach over the rows below (5 + 115 = 120) because a
    // combo box's template height includes its opened list.
    return TemplateOf(
        {.id = pid::kPalette,
         .caption = L"制気口リスト",
         .fontFace = L"ＭＳ Ｐゴシック",
         .fontPt = 9,
         .style = kPopup | kCaption | kSysMenu,
         .rectDlu = {0, 0, 159, 135}},
        {
            {-1, host::kStaticClass, L"室名", 4, 7, 19, 10, 0},
            {pid::kRoomName, host::kComboBoxClass, L"", 24, 5, 75, 115, kComboDropDown | kTabStop},
            {pid::kGetName, host::kButtonClass, L"室名取得", 109, 8, 45, 17, button},
            {-1, host::kStaticClass, L"用途", 4, 24, 30, 10, 0},
            {pid::kUse, host::kComboBoxClass, L"", 36, 22, 50, 65, kComboDropList | kTabStop},
            {pid::kSetAttributes, host::kButtonClass, L"情報設定", 109, 32, 45, 17, button},
            {-1, host::kStaticClass, L"風量", 4, 41, 30, 10, 0},
            {pid::kAirflow, host::kEditClass, L"", 36, 39, 40, 12, edit},
            {-1, host::kStaticClass, L"CMH", 79, 41, 20, 10, 0},
            {pid::kGetAttributes, host::kButtonClass, L"情報取得", 109, 56, 45, 17, button},
            {-1, host::kStaticClass, L"幅又は径", 4, 58, 32, 10, 0},
            {pid::kWidth, host::kEditClass, L"", 36, 56, 40, 12, edit},
            {-1, host::kStaticClass, L"mm", 79, 58, 15, 10, 0},
            {-1, host::kStaticClass, L"奥行", 4, 75, 30, 10, 0},
            {pid::kDepth, host::kEditClass, L"", 36, 73, 40, 12, edit},
            {-1, host::kStaticClass, L"mm", 79, 75, 15, 10, 0},
            {pid::kCheckUnset, host::kButtonClass, L"未設定確認", 115, 80, 39, 17, button},
            {pid::kColour, host::kButtonClass, L"", 101, 83, 10, 12, kButtonOwnerDraw | kTabStop},
            {-1, host::kStaticClass, L"備考", 4, 92, 30, 10, 0},
            {pid::kRemarks, host::kEditClass, L"", 36, 90, 61, 12, edit},
            // The etched line between the setting part and the table buttons.
            {-1, host::kStaticClass, L"", 3, 106, 153, 1, kBorder},
            {pid::kListEntry, host::kButtonClass, L"一覧記入", 10, 111, 45, 20, button},
            {pid::kRoomEntry, host::kButtonClass, L"室別記入", 65, 111, 45, 20, button},
            {pid::kDetail, host::kButtonClass, L"詳細", 120, 111, 33, 20, button},
        });
}

host::DialogTemplate DetailDialogTemplate()
{
    using namespace host::style;
    // The ids 201 and 203 also stand for airflow and width in the palette, so a lookup must go
    // through the right window.
    return TemplateOf(
        {.id = pid::kDetailDialog,
         .caption = L"詳細",
         .style = kPopup | kCaption | kSysMenu | kDialogFrame,
         .rectDlu = {0, 0, 89, 65}},
        {
            {-1, host::kStaticClass, L"文字高さ", 7, 9, 40, 10, 0},
            {pid::kDetailHeight, host::kEditClass, L"", 50, 7, 32, 12, kBorder | kTabStop},
            {-1, host::kStaticClass, L"文字縦横比", 7, 26, 40, 10, 0},
            {pid::kDetailWidthFactor, host::kEditClass, L"", 50, 24, 32, 12, kBorder | kTabStop},
            {host::kIdOk, host::kButtonClass, L"OK", 7, 44, 36, 14, kButtonDefaultPush | kTabStop},
            {host::kIdCancel, host::kButtonClass, L"ｷｬﾝｾﾙ", 46, 44, 36, 14, kButtonPush | kTabStop},
        });
}

}  // namespace seikilist
