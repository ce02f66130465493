// CSlopeDispositionDlg: dialog 585 "ダクト勾配配置", in which the user gives the sloped run the
// hopper incline builds: the straight duct's size, the hopper's length along the slope, the
// distance between the elbow and the hopper, the height difference, the vertical flag, the plan
// and section alignment and the hopper kind. Its explanatory pictures are not drawn. Main thread
// only.
#pragma once

#include "host/ui/dialog.h"

namespace host {
struct DialogTemplate;
}

namespace tarvo::routeedit::slope_disposition {
inline constexpr int kTemplateId = 585;
inline constexpr int kWidthLabel = 5850;    // "直ダクト W", "直ダクト D" for a round straight duct
inline constexpr int kWidthEdit = 5851;
inline constexpr int kHeightLabel = 5852;   // "直ダクト H", hidden for a round straight duct
inline constexpr int kHeightEdit = 5853;
inline constexpr int kLengthLabel = 5854;   // "拡大縮小 L寸"
inline constexpr int kLengthEdit = 5855;
inline constexpr int kDistanceLabel = 5856;  // "部品間距離"
inline constexpr int kDistanceEdit = 5857;
inline constexpr int kHeightDiffLabel = 5858;  // "高さ差分"
inline constexpr int kHeightDiffEdit = 5859;
inline constexpr int kVerticalCheck = 5860;    // "垂直方向"
inline constexpr int kAlignFrame = 5861;       // "面合わせ位置"
inline constexpr int kPlanLabel = 5862;        // "平面"
inline constexpr int kPlanCentre = 5863;       // three radios: centred, one side, other side
inline constexpr int kSectionLabel = 5866;     // "断面"
inline constexpr int kSectionCentre = 5867;    // three radios: centred, tops flush, bottoms flush
inline constexpr int kHopperKindLabel = 5870;  // "ホッパー"
inline constexpr int kHopperKindList = 5871;   // 角ホッパー, 角丸ホッパー, 丸ホッパー, 丸角ホッパー
}  // namespace tarvo::routeedit::slope_disposition

namespace tarvo::routeedit {
// The template of dialog 585.
host::DialogTemplate SlopeDispositionTemplate();
// Whether the straight duct of a hopper kind is round (角丸ホッパー 1 and 丸ホッパー 2).
bool IsRoundStraightKind(int hopperKind);
}  // namespace tarvo::routeedit

class CSlopeDispositionDlg : public host::Dialog {
public:
    explicit CSlopeDispositionDlg(host::Window* parent = nullptr);
    ~CSlopeDispositionDlg() override;

    // Runs the dialog for an elbow (round true: a round elbow, whose hopper kinds start at
    // 丸ホッパー); kind is kept for the caller. 1 for OK, 0 otherwise; the results are read only
    // after OK.
    int DoModal(bool round, int kind);

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Results.
    double m_dW = 400.0;
    double m_dH = 300.0;
    double m_dDistance = 0.0;      // 部品間距離
    double m_dLSize = 300.0;       // 拡大縮小 L寸
    double m_dHeightDiff = 500.0;  // 高さ差分
    int m_nVertical = 0;           // 垂直方向
    int m_nPlanAlign = 0;          // 0 centred, 1 one side, 2 the other side
    int m_nSectionAlign = 0;       // 0 centred, 1 tops flush, 2 bottoms flush
    int m_nHopperKind = 0;         // 0 角ホッパー, 1 角丸ホッパー, 2 丸ホッパー, 3 丸角ホッパー
    bool m_bRound = false;
    int m_nKind = 0;

private:
    // The W/D label and the H field follow the straight duct of the chosen hopper kind.
    void ShowStraightShape();
};
