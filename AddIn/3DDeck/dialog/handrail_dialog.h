// CHrailDlg, dialog 131 "手摺作図": the steel of the handrail rails and of their supports (kind and
// size each), the seven handrail dimensions in a two-column grid and the sketch beside it. 配置
// checks the dimensions and closes with IDOK; Enter does nothing. The combos and the grid write
// into the module's handrail values at once; Cancel undoes nothing.
#pragma once

#include "AddIn/Steel3D/bitmap_frame.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

namespace steel3d {
struct MemberSteel;
}

namespace deck {

class CHrailDlg : public host::Dialog {
public:
    CHrailDlg();
    ~CHrailDlg() override;

    bool OnInit() override;
    // Enter and the hidden default button: nothing.
    void OnAccept() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    CVirtualGridCtrl& Grid() { return m_grid; }
    host::ComboBox& Combo(int id);
    const steel3d::BitmapFrame& Sketch() const { return m_sketch; }

private:
    // The rail or the post steel: its two combos, its kind index and its kind and member name.
    struct SteelGroup {
        int kindId, memberId;
        host::ComboBox* kinds;
        host::ComboBox* members;
        int* kindIndex;
        steel3d::MemberSteel* steel;
    };
    void ShowSteelGroup(SteelGroup& group);
    SteelGroup* GroupOf(int id);
    bool OnComboChange(int id);
    host::LResult OnGridNotify(NMVIRTUALGRID& record, host::Message& m);
    void OnPlace();
    void SetUpGrid();

    CVirtualGridCtrl m_grid;
    steel3d::BitmapFrame m_sketch;
    host::ComboBox m_railKinds, m_railMembers, m_postKinds, m_postMembers;
    SteelGroup m_groups[2];
};

// Fills the size combo with the member styles of the support template that the kind's catalogue
// lists ("丸鋼" or "パイプ"), in the catalogue's order: for each catalogue entry the first style of
// that exact name. Any other kind fills nothing.
void FillHandrailSizes(host::ComboBox& sizes, const std::wstring& kind);

}  // namespace deck
