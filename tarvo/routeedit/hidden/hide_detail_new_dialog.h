// CHideMngNewDlg: dialog 910 "隠線詳細", the detail dialog of the HIDE_STAMP mode: the same
// automatic-hiding, linetype, equipment and width controls as dialog 537, each kind's rule as a
// priority box (高さ優先 for pipes and ducts, 敷設場所 for wiring) with a 縦隠線/横隠線 choice, the
// laying-place order (dialog 912), and the hidden-line tool's area form and target picking
// (KxConfig.ini [HIDE] AREA and SELECT1, written on OK). Main thread only.
#pragma once

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/routeedit/hidden/hide_linetype_combo.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <array>
#include <string>

namespace host {
struct DialogTemplate;
}

namespace tarvo::hide_detail_new {
inline constexpr int kTemplateId = 910;
inline constexpr int kPipeHeightFirstCheck = 277;   // 高さ優先 (配管)
inline constexpr int kPipeRadios[] = {349, 10038};  // 縦隠線, 横隠線
inline constexpr int kDuctHeightFirstCheck = 289;   // 高さ優先 (ダクト)
inline constexpr int kDuctRadios[] = {10039, 350};
inline constexpr int kWiringPlaceCheck = 290;       // 敷設場所 (配線)
inline constexpr int kWiringRadios[] = {353, 354};
inline constexpr int kPlaceOrderButton = 235;       // 優先設定: dialog 912
inline constexpr int kAreaRadios[] = {489, 490};    // 対角指示, 3点指示
inline constexpr int kSelectTargetsCheck = 491;     // 隠線対象指定
inline constexpr int kUnusedPlaceRadio = 400;       // hidden

host::DialogTemplate HideDetailNewTemplate();

// One kind's rule as the dialog shows it: the priority box ticked, and 横隠線 (1) or 縦隠線 (0).
struct ShownHideRule {
    int priority = 0;
    int across = 0;
};
// condition and second condition → the controls; priorityCondition is 0 for pipes and ducts
// (高さ優先), 3 for wiring (敷設場所).
ShownHideRule ShowHideRule(int condition, int second, int priorityCondition);
// The controls → condition and second condition.
std::array<int, 2> TakeHideRule(const ShownHideRule& shown, int priorityCondition);
}  // namespace tarvo::hide_detail_new

class CHideMngNewDlg : public host::Dialog {
public:
    explicit CHideMngNewDlg(host::Window* parent = nullptr);
    ~CHideMngNewDlg() override;

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The settings the dialog opens with and, after OK, those it closed with (conditions in the
    // order of 隠線条件: pipe, duct, wiring, pipe second, duct second; wiring second apart).
    tarvo::HideSettings settings;
    host::StringList places;
    int area = 0;           // 0 対角指示, 1 3点指示
    int selectTargets = 0;  // 隠線対象指定

private:
    void FollowErase();
    int m_autoHide = 0, m_erase = 1, m_equipment = 0;
    std::array<tarvo::hide_detail_new::ShownHideRule, 3> m_rules{};  // pipe, duct, wiring
    tarvo::HideLinetypeCombo m_linetypeBox;
};

// Runs CHideMngNewDlg over the hidden-line settings and laying places; OK writes 隠線幅, 隠線条件
// (six values), 自動隠線, 自動隠線消去, 自動隠線線種 and 機器 to KxConfig.ini and rewrites
// 配線隠線.csv (a failed rewrite is told; the new order stays in memory). True on OK.
bool RunHideMngNewDlg();
