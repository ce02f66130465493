// LeaderDetail, the modal dialog 572 "引出詳細" of the five leader settings: arrangement, leader
// spacing, arrow type, arrow size and angle step. It shows the plug-in-wide settings as it opens
// and stores them on OK; Cancel stores nothing. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace tarvo::annotation::leader_detail {
inline constexpr int kResource = 572;
inline constexpr int kVertical = 407;  // radio "縦"; "横" follows as 408
inline constexpr int kHorizontal = 408;
inline constexpr int kSpacing = 409;
inline constexpr int kArrowSize = 410;
inline constexpr int kArrowType = 411;
inline constexpr int kOk = 412;
inline constexpr int kCancel = 413;
inline constexpr int kAngleStep = 415;
}  // namespace tarvo::annotation::leader_detail

host::DialogTemplate LeaderDetailTemplate();

class LeaderDetail : public host::Dialog {
public:
    explicit LeaderDetail(host::Window* parent = nullptr);
    ~LeaderDetail() override;

    // Fills the arrow-type list (5 entries, 6 with the half-arrow switch) and shows the settings.
    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Accept();

    int m_arrangement = 0;
    double m_spacing = 0;
    int m_arrowType = 0;
    double m_arrowSize = 0;
    double m_angleStep = 0;
};
