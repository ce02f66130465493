// The template of the export dialog 201 "ＮＦファイル出力".
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"

#include "host/ui/controls.h"
#include "host/ui/edit_box.h"

// Builds the dialog's layout in code, from top to bottom: 18 rows of label and edit, the tolerance
// row and three buttons. The labels are left empty, since CKXNFDlg sets their texts and hides the
// unused rows once the category is known. The order in which items are added is also the tab
// order.
host::DialogTemplate NfExportDialogTemplate()
{
    using namespace host::style;
    namespace ids = kxrvmnf::export_dialog;
    constexpr int kRowDlu = 14;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"ＮＦファイル出力",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 196, 300}};
    // Row 1 starts at 6 and row 18 at 6 + 17 * 14 = 244. A 19th row would get label id 179, which
    // the tolerance label uses.
    for (int n = 1; n <= 18; ++n) {
        const int top = 6 + (n - 1) * kRowDlu;
        t.items.push_back({ids::kFirstLabel + n - 1, L"Static", L"", {6, top + 2, 64, top + 12}});
        t.items.push_back({ids::kFirstEdit + n - 1, L"Edit", L"", {66, top, 190, top + 12},
                           kBorder | kTabStop | kEditAutoHScroll});
    }
    // This gives 6 + 252 + 4 = 262, which puts the buttons at 280 to 294, inside the height of
    // 300.
    const int toleranceTop = 6 + 18 * kRowDlu + 4;
    t.items.push_back({ids::kToleranceLabel, L"Static", L"トレランス",
                       {6, toleranceTop + 2, 64, toleranceTop + 12}});
    t.items.push_back({ids::kTolerance, L"Edit", L"", {66, toleranceTop, 120, toleranceTop + 12},
                       kBorder | kTabStop | kEditAutoHScroll});
    const int buttonTop = toleranceTop + 18;
    t.items.push_back({ids::kSave, L"Button", L"保存", {6, buttonTop, 62, buttonTop + 14}, kTabStop});
    t.items.push_back({ids::kOutput, L"Button", L"出力", {70, buttonTop, 126, buttonTop + 14}, kTabStop});
    t.items.push_back({ids::kBack, L"Button", L"戻る", {134, buttonTop, 190, buttonTop + 14}, kTabStop});
    return t;
}
