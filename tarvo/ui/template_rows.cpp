// Palette templates from rows of controls.
#include "tarvo/ui/template_rows.h"

#include "host/ui/messages.h"

#include <string_view>

namespace tarvo::ui {

using namespace host::style;

namespace {
// Turns control rows given as position and size into host dialog items with corner coordinates,
// and gathers them in row order into a child-window template.
constexpr int kListDropDlu = 100;  // the height of a dropped list
}

host::DialogItem ToDialogItem(const TemplateRow& row)
{
    const bool combo = std::wstring_view(row.className) == L"ComboBox";
    const int height = combo ? kListDropDlu : row.height;
    // Id -1 becomes 0. Right and bottom are sums: x 10 with width 50 ends at 60, and a combo box
    // at y 20 ends at 120 whatever height its row gives.
    return {row.id == -1 ? 0 : row.id,
            row.className,
            row.text,
            {row.x, row.y, row.x + row.width, row.y + height},
            row.style,
            0};
}

host::DialogTemplate PaletteTemplate(int id, const wchar_t* caption, host::RectPx rectDlu,
                                     std::span<const TemplateRow> rows)
{
    host::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.fontFace = L"ＭＳ Ｐゴシック";
    t.fontPt = 9;
    t.style = kChild | kClipChildren;
    t.rectDlu = rectDlu;
    for (const TemplateRow& row : rows)
        t.items.push_back(ToDialogItem(row));
    return t;
}

}  // namespace tarvo::ui
