// The template of dialog 102: the master choice, the floor, height and elevation fields and the
// tool buttons inside one frame; OK and Cancel exist but stay hidden.
#include "AddIn/3DBlockMake/palette/block_create_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

host::DialogTemplate BlockCreateDialogTemplate()
{
    using namespace host::style;
    namespace ids = block_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring edit(host::kEditClass);
    const std::wstring combo(host::kComboBoxClass);
    constexpr unsigned kPush = kVisible | kTabStop;
    constexpr unsigned kField = kVisible | kTabStop | kBorder | kEditAutoHScroll;
    // Rectangles are left, top, width, height in dialog units.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"3D形状ブロック化ツール",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = at(0, 0, 142, 118)};
    t.items = {
        {host::kIdOk, button, L"OK", at(8, 96, 40, 12), kTabStop},
        {host::kIdCancel, button, L"キャンセル", at(52, 96, 40, 12), kTabStop},
        {ids::kMasterSelect, button, L"ﾏｽﾀ属性選択", at(8, 12, 62, 14), kPush},
        {ids::kMasterCaption, label, L"ﾏｽﾀ属性名：", at(8, 30, 44, 8), kVisible},
        {ids::kMasterName, label, L"50機械設備", at(54, 30, 80, 8), kVisible},
        {ids::kUnused, label, L"要素未選択", at(74, 15, 60, 8), 0},
        {ids::kFloorCaption, label, L"階：", at(8, 46, 16, 8), kVisible},
        {ids::kFloor, combo, L"", at(26, 44, 46, 80),
         kVisible | kTabStop | kVScroll | kComboDropDown},
        {ids::kHeightPick, button, L"高", at(76, 44, 16, 13), kPush},
        {ids::kHeight, edit, L"", at(94, 44, 40, 12), kField},
        {ids::kElevationCaption, label, L"EL：", at(8, 62, 16, 8), kVisible},
        {ids::kElevation, edit, L"", at(26, 60, 46, 12), kField},
        {ids::kPoints, button, L"接続点付与", at(8, 78, 62, 14), kPush},
        {ids::kMakeBlock, button, L"ﾌﾞﾛｯｸ化", at(72, 78, 62, 14), kPush},
        {ids::kCheck, button, L"確認", at(8, 94, 62, 14), kPush},
        {ids::kUndoCheck, button, L"戻す", at(8, 94, 62, 14), kTabStop | kDisabled},
        {ids::kAttributeEdit, button, L"属性編集", at(72, 94, 62, 14), kPush},
        // The frame comes last, so that it is painted around the controls, not over them.
        {-1, button, L"3D形状ブロック化ツール", at(3, 2, 136, 112), kVisible | kButtonGroupBox},
    };
    return t;
}
