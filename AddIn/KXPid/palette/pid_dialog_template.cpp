/*
 * Describes the palette's dialog as data: a frame of 332 by 54 dialog units and a list of
 * controls, each appended through one small helper. The control ids come from dialog_ids, and the
 * dialog's methods reach the controls by these same ids, so an id changed here must change there
 * too.
 */
#include "AddIn/KXPid/palette/pid_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace kxpid {

host::DialogTemplate PidDialogTemplate()
{
    using namespace host::style;
    namespace ids = dialog_ids;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"PID作図",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 332, 54}};
    // Takes a width and height but stores right and bottom edges: the first key list, given as
    // 188, 4, 102, 124, is stored as {188, 4, 290, 128}.
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    // These lists allow only a choice among their items. The equipment number box uses
    // kComboDropDown instead, because TakeSymbolValues accepts a number typed by hand.
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    // The height of a combo box includes its dropped list, which is why 102 exceeds the dialog's
    // own height of 54.
    add(ids::kEquipNo, L"ComboBox", L"", 6, 3, 132, 102, kComboDropDown | kVScroll | kTabStop);
    add(ids::kRoute, L"Button", L"経路", 6, 18, 16, 16, kTabStop);
    add(ids::kPlaceSymbol, L"Button", L"配置", 46, 18, 16, 16, kTabStop);
    add(ids::kRotateLeft, L"Button", L"左", 68, 18, 16, 16, kTabStop);
    add(ids::kRotateRight, L"Button", L"右", 87, 18, 16, 16, kTabStop);
    // The initial text matches the dialog's initial m_dAngle of 0.
    add(ids::kAngle, L"Edit", L"0", 108, 19, 18, 14, kBorder | kEditAutoHScroll | kTabStop);
    add(-1, L"Static", L"機器種別", 6, 40, 33, 8, kLabelLeft);
    add(ids::kKind, L"ComboBox", L"", 43, 37, 94, 106, list);
    add(ids::kKey1Caption, L"Static", L"系統", 142, 6, 42, 8, kLabelRight);
    add(ids::kKey2Caption, L"Static", L"キー１", 142, 22, 42, 8, kLabelRight);
    add(ids::kKey3Caption, L"Static", L"キー２", 142, 38, 42, 8, kLabelRight);
    add(ids::kKey1, L"ComboBox", L"", 188, 4, 102, 124, list);
    add(ids::kKey2, L"ComboBox", L"", 188, 20, 102, 104, list);
    add(ids::kKey3, L"ComboBox", L"", 188, 36, 102, 85, list);
    add(ids::kLoad, L"Button", L"ロード", 294, 4, 33, 19, kTabStop);
    add(ids::kSearch, L"Button", L"検索", 294, 29, 33, 19, kTabStop);
    add(ids::kLineSymbol, L"Button", L"指定", 27, 18, 16, 16, kTabStop);
    add(-1, L"Static", L"°", 129, 20, 12, 12, kLabelLeft);
    return t;
}

}  // namespace kxpid
