// The two layouts of the side-note palette, in dialog units.
#include "AddIn/KxAinNoteModify/palette/palette_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace kxnotemodify {

namespace {

namespace id = note_ids;

// One row of a layout table. Position and size are kept as x, y, width and height because that is
// easier to lay out; NotePaletteTemplate turns them into corner coordinates. An id of -1 marks
// labels and frames that are not addressed individually.
struct Control {
    int id;
    std::wstring_view className;
    const wchar_t* text;
    int x, y, w, h;
    unsigned style;
};

// Given as the height of the combo box rows, since a combo box's template rectangle includes its
// dropped part. In layout A the base list at y 100 therefore reaches down to 190, across the rows
// below it, though closed it takes up one line.
constexpr int kListDrop = 90;  // a dropped list's height

// MakeStyles fills these fields by position, so a field added or moved here needs the same change
// in its list. All are plain unsigned, and the compiler would not notice a swap.
struct Styles {
    unsigned firstRadio, radio, check, edit, list, combo, button, group, hidden, swatch;
};

// Both layouts draw on this one set, so a control kind behaves alike in each.
Styles MakeStyles()
{
    using namespace host::style;
    // firstRadio opens a radio set and carries its tab stop; the radios after it have neither flag
    // and so belong to the set before them. Layout A relies on this to keep the mode and the
    // target position as two independent choices.
    return {kButtonAutoRadio | kGroup | kTabStop,
            kButtonAutoRadio,
            kButtonAutoCheckBox | kTabStop,
            kEditAutoHScroll | kTabStop,
            kComboDropList | kTabStop,
            kComboDropDown | kTabStop,
            kTabStop,
            kButtonGroupBox,
            0,
            kButtonOwnerDraw | kTabStop};
}

// The group boxes come after the controls they frame, so that they are painted beneath them.
std::vector<Control> LayoutA(const Styles& s)
{
    using host::style::kDisabled;
    // Row order matters beyond painting, because it is also the order in which Tab moves, and each
    // firstRadio row must come directly before its own radios. The target radios and their frame
    // start disabled, and that frame has an id of its own, unlike the other two. The colour swatch
    // and the ByBlock label occupy the same place, so only one of them can be seen properly at a
    // time.
    return {
        {id::kIndividual, host::kButtonClass, L"個別", 10, 12, 30, 10, s.firstRadio},
        {id::kPackage, host::kButtonClass, L"一括", 42, 12, 30, 10, s.radio},
        {id::kAddition, host::kButtonClass, L"追加", 74, 12, 30, 10, s.radio},
        {id::kTargetAll, host::kButtonClass, L"全て", 10, 38, 30, 10, s.firstRadio | kDisabled},
        {id::kTargetInside, host::kButtonClass, L"内側", 42, 38, 30, 10, s.radio | kDisabled},
        {id::kTargetOutside, host::kButtonClass, L"外側", 74, 38, 30, 10, s.radio | kDisabled},
        {-1, host::kStaticClass, L"文字列", 10, 66, 40, 10, 0},
        {id::kText, host::kEditClass, L"", 52, 64, 52, 12, s.edit},
        {id::kSizeCheck, host::kButtonClass, L"文字サイズ", 10, 84, 44, 10, s.check},
        {id::kSize, host::kEditClass, L"", 70, 82, 34, 12, s.edit},
        {id::kBaseCheck, host::kButtonClass, L"文字基準位置", 10, 102, 56, 10, s.check},
        {id::kBaseList, host::kComboBoxClass, L"", 70, 100, 34, kListDrop, s.list},
        {id::kAspectCheck, host::kButtonClass, L"文字縦横比", 10, 120, 56, 10, s.check},
        {id::kAspect, host::kEditClass, L"", 70, 118, 34, 12, s.edit},
        {id::kColorCheck, host::kButtonClass, L"文字色", 10, 138, 56, 10, s.check},
        {id::kColorButton, host::kButtonClass, L"", 70, 136, 34, 12, s.swatch},
        {id::kByBlock, host::kStaticClass, L"ByBlock", 70, 138, 34, 10, 0},
        {id::kAngleCheck, host::kButtonClass, L"角度", 10, 156, 56, 10, s.check},
        {id::kAngle, host::kComboBoxClass, L"", 70, 154, 34, kListDrop, s.combo},
        {id::kRun, host::kButtonClass, L"実行", 8, 177, 46, 14, s.button},
        {id::kDelete, host::kButtonClass, L"削除", 60, 177, 46, 14, s.button},
        {-1, host::kButtonClass, L"処理モード", 4, 2, 106, 24, s.group},
        {id::kTargetGroup, host::kButtonClass, L"対象となる文字の位置", 4, 28, 106, 24,
         s.group | kDisabled},
        {-1, host::kButtonClass, L"設定内容", 4, 54, 106, 118, s.group},
    };
}

// The wide, low arrangement: it uses the same ids as layout A but has no target-position radios or
// frame, so code serving both layouts must not count on those controls. Swatch and ByBlock label
// share a place here too.
std::vector<Control> LayoutB(const Styles& s)
{
    return {
        {id::kIndividual, host::kButtonClass, L"個別変更", 8, 12, 44, 10, s.firstRadio},
        {id::kPackage, host::kButtonClass, L"一括変更", 8, 26, 44, 10, s.radio},
        {id::kAddition, host::kButtonClass, L"追加", 8, 40, 44, 10, s.radio},
        {-1, host::kStaticClass, L"文字列", 62, 8, 26, 10, 0},
        {id::kText, host::kEditClass, L"", 90, 6, 56, 12, s.edit},
        {id::kBaseCheck, host::kButtonClass, L"文字基準位置", 152, 8, 54, 10, s.check},
        {id::kBaseList, host::kComboBoxClass, L"", 206, 6, 30, kListDrop, s.list},
        {id::kColorCheck, host::kButtonClass, L"文字色", 242, 8, 30, 10, s.check},
        {id::kColorButton, host::kButtonClass, L"", 272, 6, 18, 12, s.swatch},
        {id::kByBlock, host::kStaticClass, L"ByBlock", 272, 8, 22, 10, 0},
        {id::kSizeCheck, host::kButtonClass, L"文字サイズ", 62, 28, 46, 10, s.check},
        {id::kSize, host::kEditClass, L"", 110, 26, 36, 12, s.edit},
        {id::kAspectCheck, host::kButtonClass, L"文字縦横比", 152, 28, 50, 10, s.check},
        {id::kAspect, host::kEditClass, L"", 206, 26, 30, 12, s.edit},
        {id::kAngleCheck, host::kButtonClass, L"角度", 242, 28, 26, 10, s.check},
        {id::kAngle, host::kComboBoxClass, L"", 268, 26, 22, kListDrop, s.combo},
        {id::kRun, host::kButtonClass, L"実行", 196, 56, 44, 14, s.button},
        {id::kDelete, host::kButtonClass, L"削除", 246, 56, 44, 14, s.button},
        {-1, host::kButtonClass, L"処理モード", 4, 2, 52, 52, s.group},
    };
}

}  // namespace

// Builds the whole template by value from the chosen table. The layout decides the controls, the
// resource id and the window size together, so these three must be changed in step.
host::DialogTemplate NotePaletteTemplate(PaletteLayout layout)
{
    using namespace host::style;
    const Styles styles = MakeStyles();
    const bool a = layout == PaletteLayout::A;
    // A copy that can still grow: the helper buttons are appended after the table rows and so come
    // last in the order.
    std::vector<Control> controls = a ? LayoutA(styles) : LayoutB(styles);
    // The buttons the palette hides once made: cancel in both, the Enter key's OK in layout A.
    controls.push_back({id::kCancel, host::kButtonClass, L"ｷｬﾝｾﾙ", 0, 0, 1, 1, styles.hidden});
    // The hidden style is 0, not a flag that hides: until the palette hides them, these buttons
    // are 1 by 1 unit in the top left corner, without a tab stop. Layout B gets no kOk control at
    // all.
    if (a)
        controls.push_back({id::kOk, host::kButtonClass, L"OK", 0, 0, 1, 1, styles.hidden});
    // The size has to hold the outermost rows: in layout A the frames end at x 110 of 114 and the
    // buttons at y 191 of 195; in layout B the buttons end at y 70 of 75. Designated initializers
    // must keep the member order of DialogTemplate.
    host::DialogTemplate t{.id = a ? kLayoutAResource : kLayoutBResource,
                           .caption = L"傍記編集",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = a ? host::RectPx{0, 0, 114, 195} : host::RectPx{0, 0, 294, 75}};
    // The template wants left, top, right and bottom. The 実行 row of layout A, 8, 177, 46, 14,
    // becomes 8, 177, 54, 191. The class name is copied into a string of its own, since the row
    // holds only a view.
    for (const Control& c : controls)
        t.items.push_back({c.id, std::wstring(c.className), c.text,
                           {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

}  // namespace kxnotemodify
