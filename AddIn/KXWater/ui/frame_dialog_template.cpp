// The template of the frame settings dialog 202 "FluxWarden 設定".
#include "AddIn/KXWater/ui/frame_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace kxwater {

host::DialogTemplate FrameDialogTemplate()
{
    using namespace host::style;
    namespace ids = frame_ids;
    struct Row {
        int id;
        const wchar_t* className;
        const wchar_t* text;
        int x, y, width, height;
        unsigned style;
    };
    const Row rows[] = {
        {ids::kScale, L"ComboBox", L"", 14, 18, 60, 80,
         kComboDropDown | kComboSort | kTabStop | kVScroll},
        {ids::kApplyScale, L"Button", L"図形に反映", 84, 20, 60, 10,
         kButtonAutoCheckBox | kTabStop},
        {ids::kRotation, L"Edit", L"", 14, 54, 60, 13, kBorder | kEditAutoHScroll | kTabStop},
        {ids::kHorizontal, L"Button", L"水平", 84, 48, 40, 10,
         kButtonAutoRadio | kGroup | kTabStop},
        {ids::kVertical, L"Button", L"垂直", 84, 60, 40, 10, kButtonAutoRadio},
        {ids::kTwoPoints, L"Button", L"２点角", 84, 72, 40, 10, kButtonAutoRadio},
        {ids::kTwoPointAngle, L"Button", L"２点角有効", 14, 74, 60, 10,
         kButtonAutoCheckBox | kGroup | kTabStop},
        {ids::kPickAngle, L"Button", L"２点を指定", 130, 58, 50, 14, kTabStop},
        {ids::kOriginAlignment, L"Button", L"原点合わせ", 14, 108, 60, 10,
         kButtonAutoCheckBox | kTabStop},
        {ids::kPickPoint, L"Button", L"原点を指定", 130, 106, 50, 14, kTabStop},
        {host::kIdOk, L"Button", L"OK", 44, 134, 50, 14, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", 104, 134, 50, 14, kTabStop},
        // The group boxes last, so that they lie beneath the controls they frame.
        {-1, L"Button", L"縮尺", 7, 6, 180, 30, kButtonGroupBox},
        {-1, L"Button", L"回転角", 7, 40, 180, 50, kButtonGroupBox},
        {-1, L"Button", L"合わせ", 7, 94, 180, 32, kButtonGroupBox},
    };
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"FluxWarden 設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 194, 156}};
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}

}  // namespace kxwater
