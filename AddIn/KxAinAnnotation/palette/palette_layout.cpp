/*
 * Builds the palette's dialog template from a single table of controls, converting each row's
 * position and size to the corner rectangle a template item takes. Items are appended in table
 * order. The ids come from the shared id constants, so code that finds a control by id relies on
 * the same constants being used here.
 */
#include "AddIn/KxAinAnnotation/palette/palette_layout.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"

#include <string>

namespace kxannotation {

namespace {

namespace pid = palette_ids;

// One table row. The views and pointers refer to constants, and the template loop copies the class
// name into a string of its own.
struct Control {
    int id;
    std::wstring_view className;
    const wchar_t* text;
    int x, y, w, h;
    unsigned style;
};

constexpr int kListDrop = 80;  // the dropped list's height, in dialog units

}  // namespace

host::DialogTemplate AnnotationPaletteTemplate()
{
    using namespace host::style;
    // The item lists accept just their own entries, while the separators and the size suffix also
    // take typed text, so their value need not be in the list.
    const unsigned list = kComboDropList | kTabStop;
    const unsigned editable = kComboDropDown | kTabStop;
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    // For a combo box the height column holds the dropped height, so one at y 3 reaches down to
    // 83, beyond the palette's own 53 units. Labels share the id -1 and cannot be told apart by
    // id.
    const Control controls[] = {
        {pid::kItems[0], host::kComboBoxClass, L"", 4, 3, 52, kListDrop, list},
        {pid::kSeparators[0], host::kComboBoxClass, L"", 61, 3, 25, kListDrop, editable},
        {pid::kItems[1], host::kComboBoxClass, L"", 92, 3, 52, kListDrop, list},
        {pid::kSeparators[1], host::kComboBoxClass, L"", 149, 3, 25, kListDrop, editable},
        {pid::kItems[2], host::kComboBoxClass, L"", 180, 3, 52, kListDrop, list},
        {pid::kSeparators[2], host::kComboBoxClass, L"", 237, 3, 25, kListDrop, editable},
        {pid::kItems[3], host::kComboBoxClass, L"", 267, 3, 52, kListDrop, list},
        {pid::kSeparators[3], host::kComboBoxClass, L"", 325, 4, 25, kListDrop, editable},
        {pid::kItems[4], host::kComboBoxClass, L"", 355, 4, 52, kListDrop, list},
        {-1, host::kStaticClass, L"ｻｲｽﾞ付加文字", 4, 22, 44, 10, 0},
        {pid::kSizeSuffix, host::kComboBoxClass, L"", 48, 19, 31, kListDrop, editable},
        {-1, host::kStaticClass, L"文字高さ", 82, 22, 28, 10, 0},
        {pid::kTextHeight, host::kEditClass, L"", 110, 20, 19, 12, kTabStop},
        {-1, host::kStaticClass, L"文字縦横比", 132, 22, 36, 10, 0},
        {pid::kWidthFactor, host::kEditClass, L"", 168, 20, 19, 12, kTabStop},
        {-1, host::kStaticClass, L"経路との間隔", 191, 22, 41, 10, 0},
        {pid::kDistance, host::kEditClass, L"", 232, 20, 19, 12, kTabStop},
        {pid::kFollowRoute, host::kButtonClass, L"経路に沿って移動", 255, 22, 65, 10, check},
        {pid::kLeader, host::kButtonClass, L"引出線", 4, 39, 32, 10, check},
        {pid::kLeaderDetails, host::kButtonClass, L"引出詳細", 44, 36, 43, 14, kTabStop},
        {pid::kEntry, host::kButtonClass, L"記入", 266, 36, 43, 14, kTabStop},
        {pid::kMove, host::kButtonClass, L"移動", 314, 36, 43, 14, kTabStop},
        {pid::kDelete, host::kButtonClass, L"削除", 364, 36, 43, 14, kTabStop},
    };
    // The rightmost controls end at 407 (364 + 43 and 355 + 52) and the buttons at 50 (36 + 14),
    // so moving or widening them may call for a larger rectangle.
    host::DialogTemplate t{.id = pid::kResource,
                           .caption = L"経路属性表記",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 413, 53}};
    // Width and height become right and bottom: the button at 44, 36 sized 43 by 14 gets {44, 36,
    // 87, 50}.
    for (const Control& c : controls)
        t.items.push_back({c.id, std::wstring(c.className), c.text,
                           {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

}  // namespace kxannotation
