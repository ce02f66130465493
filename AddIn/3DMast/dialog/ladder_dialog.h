// CLadderDlg, dialog 200 "ラダー・タワーステージ一括作図": the steel of the four member groups, the
// 21 value rows in a two-column grid and three pictures of the tower. 配置 checks the rows and
// copies them into the tower settings and closes with IDOK; Enter does nothing. The combos write
// their choices into the settings at once.
#pragma once

#include "AddIn/3DMast/dialog/tower_pictures.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

namespace mast {

struct TowerMember;

class CLadderDlg : public host::Dialog {
public:
    CLadderDlg();
    ~CLadderDlg() override;

    bool OnInit() override;
    // Enter and the hidden default button: nothing.
    void OnAccept() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    CVirtualGridCtrl& Grid() { return m_grid; }
    host::ComboBox& Combo(int id);

private:
    // One member group: its two combos, its settings and the member type of ParseMemberSize.
    struct MemberGroup {
        int kindId, memberId;
        host::ComboBox* kinds;
        host::ComboBox* members;
        TowerMember* stored;
        int memberType;
    };
    host::LResult OnGridNotify(NMVIRTUALGRID& record, host::Message& m);
    bool OnComboChange(int id);
    void OnPlace();
    void SetUpGrid();
    MemberGroup* GroupOf(int id);

    host::ComboBox m_sideKinds, m_sideMembers, m_supportKinds, m_supportMembers;
    host::ComboBox m_cageKinds, m_cageMembers, m_stageSupportKinds, m_stageSupportMembers;
    CVirtualGridCtrl m_grid;
    TowerPictureFrame m_planFrame, m_sectionFrame, m_cagePlanFrame;
    MemberGroup m_groups[4];
};

}  // namespace mast
