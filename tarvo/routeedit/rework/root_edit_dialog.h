// CRootEditDlg: dialog 10000 "経路編集", the route-edit menu. Each button ends it with the number
// of its edit; the route-edit command turns the number into the command it sends. With
// [ｵﾌﾟｼｮﾝ] SPPIPE_CONNECT beginning "ON" a button "ＳＰ配管接続" is added when the dialog opens,
// which ends it with 100 and sends KX_SPPIPE_CONNECT itself. Main thread only.
#pragma once

#include "host/ui/button.h"
#include "host/ui/dialog.h"

namespace host {
struct DialogTemplate;
}

namespace tarvo::routeedit::root_edit {
inline constexpr int kTemplateId = 10000;
inline constexpr int kEditFrame = 10015;   // "編集"
inline constexpr int kSlopeFrame = 10016;  // "勾配"
inline constexpr int kRouteMove = 10001;
inline constexpr int kIndividualEdit = 10002;
inline constexpr int kHeightChange = 10003;
inline constexpr int kSizeChange = 10004;
inline constexpr int kShift45 = 10005;
inline constexpr int kSlopeIndividual = 10006;
inline constexpr int kSlopeLump = 10007;
inline constexpr int kSlopeHeight = 10008;
inline constexpr int kSlopeTextClear = 10009;
inline constexpr int kBoxSlope = 10010;
inline constexpr int kEquipmentMove = 10011;
inline constexpr int kConnectPointMove = 10012;
inline constexpr int kEquipmentEquality = 10013;
inline constexpr int kRouteEquality = 10014;
inline constexpr int kWireGroupMove = 10017;  // hidden; its place takes the SP pipe button
inline constexpr int kLineScale = 10018;
inline constexpr int kRadiusEdit = 10019;     // shown only with RSIZE_MODIFY
inline constexpr int kFlangeMove = 10020;
inline constexpr int kSpPipeButton = 235;     // made when the dialog opens
inline constexpr int kSpPipeResult = 100;
}  // namespace tarvo::routeedit::root_edit

namespace tarvo::routeedit {
// The template of dialog 10000.
host::DialogTemplate RootEditTemplate();
// The result number of a menu button; -1 for an id that is none.
int RootEditResultOf(int buttonId);
}  // namespace tarvo::routeedit

class CRootEditDlg : public host::Dialog {
public:
    explicit CRootEditDlg(host::Window* parent = nullptr);
    ~CRootEditDlg() override;

    // Runs the menu: the result number of the button pressed (0-17, 100 for ＳＰ配管接続); with
    // cancelled set afterwards the user closed it and the number means nothing.
    int DoModal();

    bool OnInit() override;
    // Enter picks nothing: the menu has no default button.
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    int cancelled = 0;

private:
    void MakeSpPipeButton();

    host::Button m_spPipeButton;
    bool m_chosen = false;  // a button ended the dialog
};
