// The template of dialog 104: the point buttons over the attribute lists, 属性登録 and 閉じる;
// OK, the connection height and 用途取得 exist but are never shown.
#include "AddIn/3DBlockMake/ui/point_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

// Builds the template in code at each call. The ids tie it to the dialog's code: ShowStates and
// FillList reach the controls through them, so an id changed in only one place leaves a control
// without its state or content.
host::DialogTemplate PointDialogTemplate()
{
    using namespace host::style;
    namespace ids = point_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring edit(host::kEditClass);
    const std::wstring combo(host::kComboBoxClass);
    // Items given neither of these two styles nor kVisible start hidden, as OK and the point
    // height do.
    constexpr unsigned kPush = kVisible | kTabStop;
    constexpr unsigned kList = kVisible | kTabStop | kVScroll | kComboDropList;
    // Turns a position and size into the edges the rectangle holds: at(112, 199, 50, 14) becomes
    // left 112, top 199, right 162, bottom 213.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    // Positions and sizes are in dialog units, which scale with the font, so another font or point
    // size resizes the whole dialog.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"点要素編集",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = at(0, 0, 175, 223)};
    // The order of the items is also the tab order. Width and diameter share one place, as do
    // their labels, and rely on ShowStates to hide one of the two while the attributes are usable.
    // The close button, the two separator lines and the frame are not touched there, so they keep
    // the state given here. A list's height includes its opened part, which is why lists 14 units
    // apart can be 100 high.
    t.items = {
        {host::kIdOk, button, L"OK", at(12, 199, 50, 14), kTabStop | kButtonDefaultPush},
        {host::kIdCancel, button, L"閉じる", at(112, 199, 50, 14), kPush},
        {ids::kCreate, button, L"接続点作成", at(9, 13, 50, 14), kPush},
        {ids::kDelete, button, L"接続点削除", at(62, 13, 50, 14), kPush},
        {ids::kCheck, button, L"接続点確認", at(117, 13, 50, 14), kPush},
        {ids::kUsageFetch, button, L"用途取得", at(130, 27, 37, 14), kTabStop},
        {118, label, L"", at(71, 32, 96, 1), kVisible | kBorder},
        {146, label, L"", at(8, 195, 159, 1), kVisible | kBorder},
        {ids::kHeading, label, L"接続点用途設定", at(10, 28, 58, 8), kVisible},
        {ids::kNumberLabel, label, L"接続点№", at(17, 42, 40, 8), kVisible},
        {121, label, L"種類", at(17, 56, 40, 8), kVisible},
        {122, label, L"区分", at(17, 70, 40, 8), kVisible},
        {123, label, L"用途", at(17, 84, 40, 8), kVisible},
        {ids::kTypeLabel, label, L"ﾀｲﾌﾟ", at(17, 98, 40, 8), kVisible},
        {ids::kMaterialLabel, label, L"材質", at(17, 112, 40, 8), kVisible},
        {ids::kSizeLabel, label, L"ｻｲｽﾞ", at(17, 126, 26, 8), kVisible},
        {ids::kWidthLabel, label, L"W", at(47, 126, 10, 8), kVisible},
        {ids::kHeightLabel, label, L"H", at(47, 140, 10, 8), kVisible},
        {ids::kDiameterLabel, label, L"D", at(47, 126, 10, 8), kVisible},
        {ids::kNumber, combo, L"", at(60, 40, 75, 100), kList},
        {ids::kKind, combo, L"", at(60, 54, 75, 100), kList},
        {ids::kDivision, combo, L"", at(60, 68, 75, 100), kList},
        {ids::kUsage, combo, L"", at(60, 82, 75, 100), kList},
        {ids::kType, combo, L"", at(60, 96, 75, 100), kList},
        {ids::kMaterial, combo, L"", at(60, 110, 75, 100), kList},
        {ids::kWidth, combo, L"", at(60, 124, 75, 100), kList},
        {ids::kDiameter, combo, L"", at(60, 124, 75, 100), kList},
        {ids::kHeight, combo, L"", at(60, 138, 75, 100), kList},
        {ids::kRiserLabel, label, L"機器竪管", at(17, 154, 40, 8), kVisible},
        {ids::kRiser, combo, L"", at(60, 152, 75, 60), kList},
        {ids::kNozzleLabel, label, L"ノズル指定", at(17, 168, 40, 8), kVisible},
        {ids::kNozzle, combo, L"", at(60, 166, 48, 80), kList},
        {ids::kRegister, button, L"属性登録", at(111, 166, 37, 14), kPush},
        {ids::kPointHeightLabel, label, L"接続点高さ", at(17, 182, 40, 8), 0},
        {ids::kPointHeight, edit, L"", at(60, 180, 48, 12), kTabStop | kBorder},
        // The frame last, so that it is painted around the controls.
        {ids::kFrame, button, L"点要素編集", at(7, 3, 160, 213), kVisible | kButtonGroupBox},
    };
    return t;
}
