// CDuctAdjustDlg ("上下引出配置位置調整"): the offset of a rise/drop lead-out from the route
// centre, asked from the context menu of duct route drawing. 0 keeps the lead-out on the centre,
// a positive value moves it towards 90 degrees from the route angle, a negative one towards 270.
// Main thread only.
#pragma once

#include "host/ui/dialog.h"

class CDuctAdjustDlg : public host::Dialog {
public:
    explicit CDuctAdjustDlg(host::Window* parent = nullptr);
    ~CDuctAdjustDlg() override;

    // Stores value and runs the dialog: kIdOk (m_value then holds the value typed, as the
    // dialog formats it) or kIdCancel.
    int DoModal(double value);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    double m_value = 0.0;
};

namespace tarvo::duct::duct_adjust {
inline constexpr int kTemplateId = 604;
inline constexpr int kValueLabel = 515;  // "調整値："
inline constexpr int kValueEdit = 519;
inline constexpr int kCentreNote = 516;  // "0=経路の中心"
inline constexpr int kPlusNote = 517;    // "ﾌﾟﾗｽ値=角度に対し90°方向"
inline constexpr int kMinusNote = 518;   // "ﾏｲﾅｽ値=角度に対し270°方向"

host::DialogTemplate DuctAdjustTemplate();
}  // namespace tarvo::duct::duct_adjust
