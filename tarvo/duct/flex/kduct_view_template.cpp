// Template 11000 "可とう配管経路作図" of the flexible-duct palette: the lists the route drag
// reads. Positions and sizes in dialog units.
#include "tarvo/duct/flex/kduct_view.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;

// Builds the palette's dialog template from a constant table. KDuctViewTemplate sets the frame and
// font, then turns each table row into one template item in table order, changing position and
// size into edges and giving combo boxes a common dropped height.
constexpr int kKDuctViewTemplateId = 11000;
constexpr unsigned kKDuctDropList = kComboDropList | kVScroll | kTabStop;
constexpr int kKDuctListDropDlu = 100;  // the height of a dropped list

// height counts only for items that are not combo boxes. An id of -1 marks a label that no code
// needs to address.
struct KDuctViewItem {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    int x, y, width, height;
    unsigned style;
};

// Labels start 2 units below the boxes of their row (22 against 20, 38 against 36, 54 against 52),
// which lines their text up with the text in the boxes.
constexpr KDuctViewItem kKDuctViewItems[] = {
    {11021, L"Button", L"複線", 4, 4, 34, 12, kButtonAutoCheckBox | kTabStop},
    {11032, L"ComboBox", L"", 40, 4, 40, 12, kKDuctDropList},
    {265, L"ComboBox", L"", 82, 4, 30, 12, kKDuctDropList},
    {-1, L"Static", L"D：", 4, 22, 17, 8, 0},
    {11026, L"ComboBox", L"", 21, 20, 40, 12, kKDuctDropList},
    {-1, L"Static", L"W：", 63, 22, 20, 8, 0},
    {11029, L"ComboBox", L"", 83, 20, 40, 12, kKDuctDropList},
    {-1, L"Static", L"H：", 125, 22, 18, 8, 0},
    {11030, L"ComboBox", L"", 143, 20, 40, 12, kKDuctDropList},
    {-1, L"Static", L"R：", 185, 22, 17, 8, 0},
    {11045, L"ComboBox", L"", 202, 20, 43, 12, kKDuctDropList},
    {-1, L"Static", L"機器竪管：", 4, 38, 50, 8, 0},
    {11024, L"ComboBox", L"", 54, 36, 32, 12, kKDuctDropList},
    {-1, L"Static", L"ﾀｲﾌﾟ：", 88, 38, 30, 8, 0},
    {11031, L"ComboBox", L"", 118, 36, 65, 12, kKDuctDropList},
    {-1, L"Static", L"材質：", 4, 54, 30, 8, 0},
    {11033, L"ComboBox", L"", 34, 52, 60, 12, kKDuctDropList},
};

}  // namespace

host::DialogTemplate KDuctViewTemplate()
{
    host::DialogTemplate t;
    t.id = kKDuctViewTemplateId;
    t.caption = L"可とう配管経路作図";
    t.fontFace = L"ＭＳ Ｐゴシック";
    t.fontPt = 9;
    t.style = kChild | kClipChildren;
    t.rectDlu = {0, 0, 250, 70};
    for (const KDuctViewItem& item : kKDuctViewItems) {
        // The view compares characters; comparing the two pointers would test addresses instead.
        const bool combo = std::wstring_view(item.className) == L"ComboBox";
        // A combo box's height includes its dropped list. Box 11032 at y 4 therefore ends at 104,
        // not at 16.
        const int height = combo ? kKDuctListDropDlu : item.height;
        // The rectangle holds edges, not sizes: box 11021 at 4, 4 with size 34 by 12 becomes 4, 4,
        // 38, 16.
        t.items.push_back({item.id == -1 ? 0 : item.id,
                           item.className,
                           item.text,
                           {item.x, item.y, item.x + item.width, item.y + height},
                           item.style,
                           0});
    }
    return t;
}
