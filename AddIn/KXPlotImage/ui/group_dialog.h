// GroupDlg, dialog 213 "凡例チェック図面の選択": the drawings of the current drawing's folder split
// into the check-target drawings and the others. "←" and "→" move drawings between the lists
// (the current drawing always stays a target); OK ties the targets together by a new group id
// when the targets changed and runs the legend check over them; Cancel restores both lists.
#pragma once

#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

namespace kxplot::group_dialog {
inline constexpr int kTemplate = 213;
inline constexpr int kTargets = 286;
inline constexpr int kOthers = 304;
inline constexpr int kAdd = 282;     // "←": other drawings into the targets
inline constexpr int kRemove = 273;  // "→": target drawings into the others
}  // namespace kxplot::group_dialog

host::DialogTemplate GroupDialogTemplate();

class GroupDlg : public host::Dialog {
public:
    GroupDlg();
    ~GroupDlg() override;
    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // Empties both lists and shows the drawing lists in order.
    void RefreshDrawingLists();

private:
    void MoveDrawings(bool intoTargets);

    CListCtrlExt m_targetList;
    CListCtrlExt m_otherList;
    host::StringList m_targetsAtOpen;
    host::StringList m_othersAtOpen;
};
