// The pattern palette's template: 211 by 402 dialog units, ten rows of radio, size field,
// line-type list and symbol button between the project and pattern groups above and the action
// groups below.
#include "AddIn/WireMark/palette/main_dialog.h"
#include "AddIn/WireMark/palette/main_dialog_ids.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"

namespace wiremark {

// Builds the template in code. The order of the add calls matters: it becomes the order of the
// items, and with it the tab order and the stacking of the controls.
host::DialogTemplate MainDialogTemplate()
{
    using namespace host::style;
    using namespace main_dialog;
    const unsigned push = kButtonPush | kTabStop;
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    const unsigned group = kButtonGroupBox;
    // The child style lets the dialog sit inside the palette set that hosts it; the caption is
    // still part of the template.
    host::DialogTemplate t{.id = kResource,
                           .caption = L"配線情報設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kChild,
                           .rectDlu = {0, 0, 211, 402}};
    // Group boxes go last, below the controls they frame, so that they never paint over them.
    std::vector<host::DialogItem> groups;
    // Takes position and size but stores edges: 10, 11, 116, 12 becomes the rectangle 10, 11, 126,
    // 23. A group box is recognised by its exact style, so one with an extra flag would land among
    // the ordinary items.
    auto add = [&](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                   unsigned style = 0) {
        (style == group ? groups : t.items).push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(311, L"Button", L"プロジェクト", 4, 1, 203, 29, group);
    // Read-only, because the name changes through saving and opening, not by typing.
    add(kProjectName, L"Edit", L"", 10, 11, 116, 12, edit | kEditReadOnly);
    add(kLoadProject, L"Button", L"読込み", 130, 11, 23, 12, push);
    add(kTakeFromLegend, L"Button", L"取得", 155, 11, 23, 12, push);
    add(kNewProject, L"Button", L"新規", 179, 11, 23, 12, push);
    add(-1, L"Button", L"パターン", 4, 32, 158, 30, group);
    // The 120 units are the height with the list dropped down; the closed box takes its height
    // from the font. The line-type lists below do the same.
    add(kPatternList, L"ComboBox", L"", 10, 42, 98, 120, kComboDropList | kVScroll | kTabStop);
    add(kNewPattern, L"Button", L"新規", 110, 42, 23, 12, push);
    add(kDeletePattern, L"Button", L"削除", 135, 42, 23, 12, push);
    add(kPageGroup, L"Button", L"Page:1", 167, 32, 40, 30, group);
    add(kPreviousPage, L"Button", L"≪", 173, 42, 12, 15, push);
    add(kNextPage, L"Button", L"≫", 190, 42, 12, 15, push);
    // Labels and frames that no code addresses share the id -1.
    add(-1, L"Static", L"配線サイズ", 32, 68, 40, 9);
    add(kComposer, L"Button", L"詳細", 76, 66, 33, 12, push);
    add(kWriteSizes, L"Button", L"ｻｲｽﾞを記入", 158, 67, 45, 9, kButtonAutoCheckBox | kTabStop);
    // The tops are listed one by one because the spacing varies between 21 and 23 units, so a row
    // cannot be computed from its index.
    constexpr int kRowTops[] = {80, 101, 123, 145, 167, 189, 210, 233, 255, 278};
    for (int i = 0; i < 10; ++i) {
        const int y = kRowTops[i];
        // The group flag on the first radio alone joins the ten into one group, so setting one by
        // hand clears the others. The offset of 4 centres the lower controls on the 21-unit symbol
        // button.
        add(kRadios[i], L"Button", L"", 6, y + 4, 10, 10,
            kButtonAutoRadio | (i == 0 ? kGroup : 0u));
        add(kSizeEdits[i], L"Edit", L"", 18, y + 4, 96, 12, edit);
        add(kLinetypeLists[i], L"ComboBox", L"", 117, y + 4, 57, 120,
            kComboDropList | kVScroll | kTabStop);
        // Looks like a push button but keeps a checked state. It is not automatic: ClickSymbol and
        // ReleaseSymbol set and clear the state, so a click alone does not change it.
        add(kSymbolButtons[i], L"Button", L"", 176, y, 30, 21,
            kButtonCheckBox | kButtonPushLike | kButtonIcon);
    }
    add(kRowUp, L"Button", L"↑", 4, 302, 15, 14, push);
    add(kRowDown, L"Button", L"↓", 20, 302, 15, 14, push);
    add(kInsertRow, L"Button", L"項目挿入", 40, 302, 36, 14, push);
    add(kDeleteRow, L"Button", L"項目削除", 78, 302, 36, 14, push);
    add(kSaveAs, L"Button", L"別名保存", 138, 302, 33, 14, push);
    add(kSave, L"Button", L"保存", 173, 302, 33, 14, push);
    add(337, L"Button", L"条数", 4, 325, 92, 31, group);
    add(-1, L"Static", L"ｽｹｰﾙ：", 10, 339, 22, 9);
    // The same start values for scale and text height, 1.0 and 2.5, are set again by
    // CMainDlg::Empty; keep the two places in step.
    add(kScale, L"Edit", L"1.0", 32, 337, 18, 12, edit);
    add(kChangeScale, L"Button", L"ｽｹｰﾙ変更", 53, 336, 39, 14, push);
    add(341, L"Button", L"自動記入", 100, 325, 68, 31, group);
    // Automatic, so it toggles by itself; AutoWrite reads the state when the user starts writing.
    add(kFilter, L"Button", L"ﾌｨﾙﾀﾘﾝｸﾞ", 105, 337, 40, 10, kButtonAutoCheckBox | kTabStop);
    add(kAutoWrite, L"Button", L"記入", 146, 337, 18, 14, push);
    add(kLegend, L"Button", L"凡例記入", 173, 329, 33, 14, push);
    add(334, L"Button", L"ｻｲｽﾞ文字", 4, 360, 92, 33, group);
    add(-1, L"Static", L"高さ：", 10, 375, 22, 9);
    add(kHeight, L"Edit", L"2.5", 32, 373, 18, 12, edit);
    add(-1, L"Static", L"mm", 52, 375, 12, 9);
    add(kClearance, L"Button", L"詳細", 67, 373, 21, 14, push);
    add(335, L"Button", L"ﾕｰｻﾞ登録", 100, 360, 68, 33, group);
    add(kRegisterSymbol, L"Button", L"条数記号登録", 108, 373, 51, 14, push);
    add(kDeleteMarks, L"Button", L"削除", 173, 360, 33, 14, push);
    add(kMoveMark, L"Button", L"移動", 173, 379, 33, 14, push);
    // Appended after the loop and all other controls, which puts the frames last in the item
    // order.
    t.items.insert(t.items.end(), groups.begin(), groups.end());
    return t;
}

}  // namespace wiremark
