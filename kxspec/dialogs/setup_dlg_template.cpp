// The template of the registration dialog 204 "スペック設定" (the caption becomes "スペック登録"
// at start).
#include "kxspec/dialogs/setup_dlg.h"

#include "host/ui/button.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

// Builds a new template on each call and returns it by value, so a caller can change the result
// without affecting later calls.
host::DialogTemplate SetUpDialogTemplate()
{
    using namespace host::style;
    namespace setupIds = kxspec::setup_dialog;
    // Rectangles hold left, top, right and bottom edges, not sizes: the copy button {7, 402, 62,
    // 416} is 55 units wide and 14 high.
    host::DialogTemplate t{.id = setupIds::kResource,
                           .caption = L"スペック設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 535, 422}};
    t.items.push_back({0, L"Static", L"スペック名 ：", {7, 9, 57, 19}});
    t.items.push_back(
        {setupIds::kName, L"Edit", L"", {60, 7, 240, 19}, kBorder | kTabStop | kEditAutoHScroll});
    // The frame ends at 396 and the buttons start at 402. Keep that gap when moving either, or the
    // button row runs into the frame.
    t.items.push_back(
        {setupIds::kFrame, L"Button", L"スペック情報", {7, 24, 528, 396}, kButtonGroupBox});
    t.items.push_back({setupIds::kCopy, L"Button", L"コピー", {7, 402, 62, 416}, kTabStop});
    t.items.push_back(
        {setupIds::kEditMaterial, L"Button", L"材質編集", {68, 402, 123, 416}, kTabStop});
    t.items.push_back({setupIds::kRegister, L"Button", L"設定", {412, 402, 467, 416}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {473, 402, 528, 416}, kTabStop});
    return t;
}
