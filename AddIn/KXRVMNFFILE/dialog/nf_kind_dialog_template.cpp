// The template of the category dialog 159 "NFﾌｧｲﾙ出力".
#include "AddIn/KXRVMNFFILE/dialog/nf_kind_dialog.h"

#include "host/ui/controls.h"

// Builds the category window from a table of buttons, placed in two columns with 終了 below them.
host::DialogTemplate NfKindDialogTemplate()
{
    using namespace host::style;
    struct ButtonRow {
        int id;
        const wchar_t* caption;
        int x, y, width, height;
    };
    // Ids 159 to 167 must follow the category numbers without a gap, because CNFKindDlg computes
    // the category from the id. The position of a button is free.
    constexpr ButtonRow kButtons[] = {
        {159, L"ダクト", 3, 4, 43, 17},      {160, L"サポート", 3, 25, 43, 17},
        {161, L"配管", 3, 47, 43, 17},       {162, L"埋込金物", 3, 69, 43, 17},
        {163, L"貫通孔", 50, 3, 43, 17},     {164, L"吊りピース", 51, 25, 43, 17},
        {165, L"機器", 51, 47, 43, 17},      {166, L"計装品", 51, 69, 43, 17},
        {167, L"架台", 50, 91, 43, 17},      {158, L"終了", 22, 114, 44, 16},
    };
    host::DialogTemplate t{.id = kxrvmnf::kind_dialog::kResource,
                           .caption = L"NFﾌｧｲﾙ出力",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 99, 135}};
    // The table holds sizes, the template wants edges: the first button, at 3, 4 and sized 43 by
    // 17, becomes {3, 4, 46, 21}.
    for (const ButtonRow& b : kButtons)
        t.items.push_back(
            {b.id, L"Button", b.caption, {b.x, b.y, b.x + b.width, b.y + b.height}, kTabStop});
    return t;
}
