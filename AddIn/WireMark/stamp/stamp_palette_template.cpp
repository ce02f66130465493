// The stamp palette's template: 255 by 121 dialog units; two rows of five symbol buttons under
// the page, earth and mark buttons, the text list beside them, and below the line the settings,
// list file and registration buttons shown when the palette is expanded.
#include "AddIn/WireMark/stamp/stamp_palette.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"

namespace wiremark {

namespace {
constexpr unsigned kLineFrame = 0x7;  // a black frame one unit high: the static line
}  // namespace

// The ids tie these controls to CMainDlg2, which finds them by id. The height of 121 is just the
// layout's extent, since SizeToState sets the real one at start.
host::DialogTemplate StampPaletteTemplate()
{
    using namespace host::style;
    using namespace stamp_ids;
    const unsigned push = kButtonPush | kTabStop;
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    host::DialogTemplate t{.id = kResource,
                           .caption = L"配線情報設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kChild,
                           .rectDlu = {0, 0, 255, 121}};
    // Takes position and size but stores edges: page 1 with 5, 3, 20, 10 becomes {5, 3, 25, 13}.
    auto add = [&](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                   unsigned style = 0) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    // Opens the radio group; page 2 follows without kGroup and so belongs to it, and a click on
    // one clears the other.
    add(kPage1, L"Button", L"1", 5, 3, 20, 10, kButtonAutoRadio | kGroup | kTabStop);
    add(kPage2, L"Button", L"2", 26, 3, 20, 10, kButtonAutoRadio);
    add(kEarth, L"Button", L"アース", 47, 3, 35, 10, kButtonAutoCheckBox | kTabStop);
    add(kDeleteMark, L"Button", L"条数削除", 97, 2, 40, 11, push);
    add(kStepUp, L"Button", L"＋", 141, 2, 27, 11, push);
    add(kStepDown, L"Button", L"－", 173, 2, 27, 11, push);
    add(kDeleteText, L"Button", L"文字削除", 209, 2, 40, 12, push);
    constexpr int kColumns[] = {2, 41, 81, 121, 161};
    // The remainder gives the column and i < 5 the row: button 7 stands at x 81, y 37, right below
    // the first row (14 + 23). The buttons are check boxes that do not toggle themselves, so
    // ClickSymbol sets and clears their state.
    for (int i = 0; i < 10; ++i)
        add(kSymbolButtons[i], L"Button", L"", kColumns[i % 5], i < 5 ? 14 : 37, 40, 23,
            kButtonCheckBox | kButtonPushLike | kButtonIcon);
    add(kWriteText, L"Button", L"文字記入", 209, 16, 40, 13, push);
    // The height of 100 covers the opened list. The drop-down style has an edit part, so the user
    // can type a text that is not listed.
    add(kTextList, L"ComboBox", L"", 205, 31, 48, 100, kComboDropDown | kVScroll | kTabStop);
    add(kExpand, L"Button", L"↓", 233, 47, 17, 13, push);
    // SizeToState measures the palette's height from this line, so moving it changes what stays
    // visible when collapsed. Controls for the expanded state belong below it.
    add(kCollapsedEdge, L"Static", L"", 6, 61, 246, 1, kLineFrame);
    add(kRegisterSymbol, L"Button", L"条数登録", 4, 65, 40, 13, push);
    add(kEditTexts, L"Button", L"文字登録", 47, 65, 40, 13, push);
    // Labels share the id -1 because no code looks them up.
    add(-1, L"Static", L"ｽｹｰﾙ：", 147, 66, 26, 9);
    add(kScale, L"Edit", L"", 174, 65, 25, 12, edit);
    add(kChangeScale, L"Button", L"ｽｹｰﾙ変更", 205, 65, 40, 13, push);
    add(kLoad, L"Button", L"読込み", 3, 80, 40, 13, push);
    add(-1, L"Static", L"文字高さ：", 48, 82, 34, 9);
    add(kTextHeight, L"Edit", L"", 83, 80, 25, 12, edit);
    add(-1, L"Static", L"離れ：", 112, 82, 18, 9);
    add(kOffset, L"Edit", L"", 131, 80, 25, 12, edit);
    add(kSaveAs, L"Button", L"別名保存", 163, 80, 40, 13, push);
    add(kSave, L"Button", L"保存", 205, 80, 40, 13, push);
    // Its bottom, at 110, is the least the expanded palette must show.
    add(kFileName, L"Edit", L"", 4, 98, 242, 12, edit | kEditReadOnly);
    add(kDetail, L"Button", L"詳", 0, 0, 10, 10, kButtonPush);
    add(host::kIdOk, L"Button", L"OK", 0, 0, 10, 10, kButtonPush);
    add(host::kIdCancel, L"Button", L"キャンセル", 0, 0, 10, 10, kButtonPush);
    return t;
}

}  // namespace wiremark
