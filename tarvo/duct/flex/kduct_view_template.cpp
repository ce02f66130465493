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

constexpr int kKDuctViewTemplateId = 11000;
constexpr unsigned kKDuctDropList = kComboDropList | kVScroll | kTabStop;
constexpr int kKDuctListDropDlu = 100;  // the height of a dropped list

struct KDuctViewItem {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    int x, y, width, height;
    unsigned style;
};

constexpr KDuctViewItem kKDuctViewItems[] = {
    {11021, L"Button", L"複線", 4, 4, 30, 12, kButtonAutoCheckBox | kTabStop},
    {11032, L"ComboBox", L"", 38, 4, 34, 12, kKDuctDropList},
    {265, L"ComboBox", L"", 76, 4, 24, 12, kKDuctDropList},
    {-1, L"Static", L"D：", 4, 22, 10, 8, 0},
    {11026, L"ComboBox", L"", 14, 20, 30, 12, kKDuctDropList},
    {-1, L"Static", L"W：", 48, 22, 11, 8, 0},
    {11029, L"ComboBox", L"", 59, 20, 30, 12, kKDuctDropList},
    {-1, L"Static", L"H：", 93, 22, 10, 8, 0},
    {11030, L"ComboBox", L"", 103, 20, 30, 12, kKDuctDropList},
    {-1, L"Static", L"R：", 137, 22, 10, 8, 0},
    {11045, L"ComboBox", L"", 147, 20, 30, 12, kKDuctDropList},
    {-1, L"Static", L"機器竪管：", 4, 38, 32, 8, 0},
    {11024, L"ComboBox", L"", 36, 36, 20, 12, kKDuctDropList},
    {-1, L"Static", L"ﾀｲﾌﾟ：", 60, 38, 20, 8, 0},
    {11031, L"ComboBox", L"", 80, 36, 60, 12, kKDuctDropList},
    {-1, L"Static", L"材質：", 4, 54, 20, 8, 0},
    {11033, L"ComboBox", L"", 24, 52, 60, 12, kKDuctDropList},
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
    t.rectDlu = {0, 0, 185, 70};
    for (const KDuctViewItem& item : kKDuctViewItems) {
        const bool combo = std::wstring_view(item.className) == L"ComboBox";
        const int height = combo ? kKDuctListDropDlu : item.height;
        t.items.push_back({item.id == -1 ? 0 : item.id,
                           item.className,
                           item.text,
                           {item.x, item.y, item.x + item.width, item.y + height},
                           item.style,
                           0});
    }
    return t;
}
