// The template of dialog 200: the construction-line group over the text-leader group.
#include "AddIn/GuideLine/ui/aux_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

// The order of the items is also the tab order, and the radio group depends on it. Moving a row
// therefore changes keyboard behaviour as well as the listing.
host::DialogTemplate AuxDialogTemplate()
{
    using namespace host::style;
    namespace ids = aux_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring edit(host::kEditClass);
    const std::wstring combo(host::kComboBoxClass);
    constexpr unsigned kPush = kVisible | kTabStop;
    // An automatic check box flips its own mark on a click, so the handlers only have to read the
    // new state.
    constexpr unsigned kCheck = kVisible | kTabStop | kButtonAutoCheckBox;
    // There is no tab stop here because only the first radio of the group adds one; the arrow keys
    // move between the two. The group begins at 線分 and ends where 領域優先 carries the next kGroup.
    constexpr unsigned kRadio = kVisible | kButtonAutoRadio;
    constexpr unsigned kField = kVisible | kTabStop | kBorder | kEditAutoHScroll | kEditRight;
    // A group box is a button with a frame style, which is why the frames below use the button
    // class.
    constexpr unsigned kFrame = kVisible | kButtonGroupBox;
    // Rectangles are left, top, right, bottom in dialog units.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    // The lambda takes a position and a size, and works out the far corner: at(12, 14, 28, 10)
    // gives left 12, top 14, right 40, bottom 24.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"作図補助線／文字引出線",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = at(0, 0, 374, 104)};
    // Id -1 marks items that the handlers never address. The edit fields start empty and are
    // filled by ShowMembers. 非表示 suits a visible layer, and CommandGuideLine changes it when the
    // layer is off. The label one unit high is the line drawn between the two rows. The height of
    // 70 for the arrow list includes its dropped-down part, so reducing it to the height of a
    // field would leave no room for the entries.
    t.items = {
        {ids::kSegments, button, L"線分", at(12, 14, 28, 10), kRadio | kGroup | kTabStop},
        {ids::kConstructionLines, button, L"構築線", at(42, 14, 34, 10), kRadio},
        {ids::kAreaPriority, button, L"領域優先", at(84, 14, 44, 10), kCheck | kGroup},
        {ids::kSpecifyArea, button, L"領域指定", at(130, 12, 40, 14), kPush},
        {-1, label, L"領域外長さ", at(176, 15, 42, 8), kVisible},
        {ids::kOutsideLength, edit, L"", at(220, 13, 30, 12), kField},
        {-1, label, L"mm", at(252, 15, 12, 8), kVisible},
        {ids::kDelete, button, L"削除", at(326, 12, 40, 14), kPush},
        {-1, label, L"", at(8, 30, 358, 1), kVisible | kBorder},
        {ids::kHorizontal, button, L"水平", at(8, 36, 34, 16), kPush},
        {ids::kVertical, button, L"垂直", at(44, 36, 34, 16), kPush},
        {ids::kCross, button, L"十字", at(80, 36, 34, 16), kPush},
        {ids::kTwoPoints, button, L"二点", at(116, 36, 34, 16), kPush},
        {ids::kDivide, button, L"等分", at(152, 36, 34, 16), kPush},
        {ids::kBase, button, L"基準", at(188, 36, 34, 16), kPush},
        {ids::kEqual, button, L"均等", at(224, 36, 34, 16), kPush},
        {ids::kPattern, button, L"ﾊﾟﾀｰﾝ", at(260, 36, 34, 16), kPush},
        {ids::kHide, button, L"非表示", at(326, 36, 40, 16), kPush},
        {ids::kAngleLock, button, L"角度ﾛｯｸ", at(10, 78, 44, 10), kCheck},
        {ids::kAngleStep, edit, L"", at(56, 76, 26, 12), kField},
        {-1, label, L"度", at(84, 78, 10, 8), kVisible},
        {-1, label, L"矢印", at(100, 78, 18, 8), kVisible},
        {ids::kArrowKind, combo, L"", at(120, 76, 44, 70),
         kVisible | kTabStop | kVScroll | kComboDropList},
        {-1, label, L"ｻｲｽﾞ", at(170, 78, 20, 8), kVisible},
        {ids::kDotSize, edit, L"", at(192, 76, 26, 12), kField},
        {-1, label, L"mm", at(220, 78, 12, 8), kVisible},
        {-1, label, L"隙間", at(238, 78, 18, 8), kVisible},
        {ids::kGap, edit, L"", at(258, 76, 26, 12), kField},
        {-1, label, L"mm", at(286, 78, 12, 8), kVisible},
        {ids::kDraw, button, L"作図", at(326, 74, 40, 16), kPush},
        // The frames come last, so that they are painted around the controls, not over them.
        {-1, button, L"作図補助線", at(3, 2, 368, 56), kFrame},
        {-1, button, L"", at(8, 9, 70, 17), kFrame},
        {-1, button, L"文字引出線", at(3, 62, 368, 38), kFrame},
    };
    return t;
}
