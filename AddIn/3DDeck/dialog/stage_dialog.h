// CStageDlg, dialog 102 "ステージ作図": the stage's levels, column and beam steel, column direction,
// the beam web side of C sections, plan size with intermediate columns, footing and base plate
// sizes, deck thickness and the level heights beside the sketch. 配置 checks the sizes and closes
// with IDOK; Enter does nothing. Kind, member, level, direction and mid-column changes reach the
// stage settings at once, the sizes, web side and deck switch only on 配置.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <array>

namespace deck {

// The sunken frame of the sketch: draws the sketch for the dialog's level count after itself.
class StageSketchFrame : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override;
    int levels = 1;
};

// What follows once the stage dialog has closed: 配置 ends it with IDOK for the placement, the
// handrail and stairs buttons with IDCANCEL and their flows.
enum class StageFollowOn { none, handrail, stairs };

class CStageDlg : public host::Dialog {
public:
    CStageDlg();
    ~CStageDlg() override;

    bool OnInit() override;
    // Enter and the hidden default button: nothing.
    void OnAccept() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    host::ComboBox& Combo(int id);
    const StageSketchFrame& Sketch() const { return m_sketch; }
    StageFollowOn FollowOn() const { return m_followOn; }

private:
    enum RealField {
        kWidthField, kDepthField, kThicknessField, kFootingWidthField, kFootingDepthField,
        kFootingThicknessField, kPlateWidthField, kPlateDepthField, kPlateThicknessField,
        kFirstLevelField, kRealFieldCount = kFirstLevelField + 5
    };
    void ShowKind(int kindId, int memberId, int& kind, std::wstring& kindName,
                  std::wstring& member);
    void ShowDirectionIcons();
    void ShowMidColumns(host::ComboBox& combo, int& count);
    void PlaceLevelBoxes();
    void OnColumnMember();
    void OnBeamKind();
    void OnMidColumnsLeft(int id);
    void OnDrawDeck();
    void OnPlace();
    void OnHandrail();
    void OnStairs();
    bool CheckNumberText(int id);
    bool OnButton(int id);
    bool OnComboChange(int id);

    std::array<double, kRealFieldCount> m_reals{};
    int m_columnDirection = 1;
    int m_beamWebSide = 1;
    int m_drawDeck = 1;
    StageFollowOn m_followOn = StageFollowOn::none;
    StageSketchFrame m_sketch;
    host::ComboBox m_levels, m_columnKinds, m_columnMembers, m_beamKinds, m_beamMembers;
    host::ComboBox m_widthMidColumns, m_depthMidColumns;
    std::array<host::IconHandle, 4> m_icons{};  // 114 to 117
};

}  // namespace deck
