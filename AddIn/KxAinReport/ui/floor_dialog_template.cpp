// The template of dialog 208 "拾い確認": floor name and external references, floor height, the
// joints and valves boxes, the three boxes shown only for the customer オルムンド, OK and Cancel.
#include "AddIn/KxAinReport/ui/floor_dialog.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace kxreport {

// The layout is the full one, with all three extra boxes in place. CAinFloor then either shows
// them or moves the buttons up and shortens the dialog, so a change to the rows here also touches
// kExtraRowsGap and kButtonGapBelowRow, which are in pixels.
host::DialogTemplate FloorDialogTemplate()
{
    using namespace host::style;
    namespace ids = floor_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring edit(host::kEditClass);
    // Holds kVisible, so the three customer boxes below spell their styles out without it and
    // start hidden.
    constexpr unsigned kCheck = kVisible | kTabStop | kButtonAutoCheckBox;
    constexpr unsigned kEdit = kVisible | kTabStop | kBorder | kEditAutoHScroll;
    // Rectangles are left, top, right, bottom in dialog units.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"拾い確認",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = at(0, 0, 119, 105)};
    // The corners come from at: the floor name's at(35, 6, 28, 14) is left 35, top 6, right 63,
    // bottom 20. Labels have the id -1 because no code looks them up. The rows of boxes and the
    // buttons stand 14 units apart, at 45, 59, 73 and 87.
    t.items = {
        {-1, label, L"階名称", at(8, 9, 22, 10), kVisible},
        {ids::kFloorName, edit, L"", at(35, 6, 28, 14), kEdit},
        {ids::kExternalReferences, button, L"外部参照", at(70, 7, 42, 14), kCheck},
        {-1, label, L"階高", at(14, 27, 16, 10), kVisible},
        {ids::kFloorHeight, edit, L"", at(35, 24, 28, 14), kEdit},
        {-1, label, L"mm", at(66, 27, 12, 10), kVisible},
        {ids::kJoints, button, L"継ぎ手集計有り", at(4, 45, 60, 10), kCheck},
        {ids::kValves, button, L"弁類集計有り", at(64, 45, 51, 10), kCheck},
        {ids::kProtectiveTubes, button, L"保護管集計有り", at(4, 59, 57, 10),
         kTabStop | kButtonAutoCheckBox},
        {ids::kAdditions, button, L"加算有り", at(64, 59, 51, 10), kTabStop | kButtonAutoCheckBox},
        {ids::kExtraLengths, button, L"余長集計有り", at(4, 73, 51, 10),
         kTabStop | kButtonAutoCheckBox},
        {host::kIdOk, button, L"OK", at(12, 87, 44, 14), kVisible | kTabStop | kButtonDefaultPush},
        {host::kIdCancel, button, L"ｷｬﾝｾﾙ", at(62, 87, 44, 14), kVisible | kTabStop},
    };
    return t;
}

}  // namespace kxreport
