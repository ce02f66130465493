// CLadderDlg, dialog 200 "梯子": the steel of rails, rungs and cage bars, the rung count and
// spacings, width, top extension, cage and wall plates over the sketch. 配置 checks the values in
// display order and closes with IDOK; Enter does nothing. Kind and member changes reach the
// ladder settings at once, the values as 配置 checks them.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>

namespace rungs {

struct LadderSteel;

// The sunken frame of the sketch: draws the sketch after itself.
class LadderSketchFrame : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override;
};

class CLadderDlg : public host::Dialog {
public:
    CLadderDlg();
    ~CLadderDlg() override;

    bool OnInit() override;
    // Enter and the hidden default button: nothing.
    void OnAccept() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    host::ComboBox& Combo(int id);

private:
    struct SteelRow {
        int kindId, memberId, role;
        host::ComboBox* kinds;
        host::ComboBox* members;
    };
    void ShowSteelRow(SteelRow& row, int kindCount);
    void OnKindChange(SteelRow& row);
    void OnMemberChange(SteelRow& row);
    void ShowCount(host::ComboBox& combo, int& count, bool rungs);
    void OnCountLeft(int id);
    void EnableOptions();
    void OnPlace();
    bool CheckNumberText(int id);
    SteelRow* RowOf(int id);

    std::array<double, 13> m_reals{};
    int m_drawTop = 0, m_drawCage = 0, m_drawPlates = 0;
    LadderSketchFrame m_sketch;
    host::ComboBox m_sideKinds, m_sideMembers, m_supportKinds, m_supportMembers;
    host::ComboBox m_cageKinds, m_cageMembers, m_rungCounts, m_cageCounts, m_plateCounts;
    std::array<SteelRow, 3> m_rows;
};

// The role's steel in the ladder settings: 1 rails, 2 rungs, 3 cage bars.
LadderSteel& LadderSteelOfRole(int role);

}  // namespace rungs
