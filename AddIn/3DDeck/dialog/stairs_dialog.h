// CStepsDlg, dialog 130 "階段作図": the steel kind and member of the stringers and of the
// handrails, whether handrails are made, the side a channel stringer's web faces, and the eight
// stairs values in a two-column grid beside the illustration. 配置 checks the values and closes
// with IDOK; Enter does nothing. Kinds, members, the web side and the grid's texts reach the
// stairs values at once and stay whichever way the dialog ends; the handrail switch only on 配置.
#pragma once

#include "AddIn/Steel3D/bitmap_frame.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <string>

namespace deck {

class CStepsDlg : public host::Dialog {
public:
    CStepsDlg();
    ~CStepsDlg() override;

    bool OnInit() override;
    // Enter and the hidden default button: nothing.
    void OnAccept() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    CVirtualGridCtrl& Grid() { return m_grid; }
    host::ComboBox& Combo(int id);
    const steel3d::BitmapFrame& Illustration() const { return m_illustration; }

private:
    void ShowStairSteel();
    void ShowRailSteel();
    void SetUpGrid();
    void OnStairKind();
    void OnRailKind();
    void OnMember(int id);
    void OnDrawRail();
    void OnPlace();
    host::LResult OnGridNotify(NMVIRTUALGRID& record, host::Message& m);

    int m_webSide = 1;   // 1 外側, 2 内側
    int m_drawRail = 1;  // check box 202
    int m_rowCount = 0;  // rows answered; set when the dialog opens
    CVirtualGridCtrl m_grid;
    steel3d::BitmapFrame m_illustration;
    host::ComboBox m_stairKinds, m_stairMembers, m_railKinds, m_railMembers;
};

// Fills members with the support template's member styles that the kind's catalogue lists, in
// catalogue order, each once; only the kinds the stairs dialog offers ("Ｃ形鋼", "平鋼", "丸鋼")
// fill anything.
void FillStairMembers(host::ComboBox& members, const std::wstring& kind);

}  // namespace deck
