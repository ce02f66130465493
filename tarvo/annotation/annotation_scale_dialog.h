// KX_ANNOSCALE and its modal dialog CAnnoScale (578 "異尺度の設定"): the two annotative-scaling
// switches of the drawing, KXANNO (route annotations annotative) and KXSCALE (the scale-change
// command follows a change of the current annotation scale). The dialog changes nothing itself:
// OK queues one switching command per switch. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace tarvo::annotation::anno_scale {
inline constexpr int kResource = 578;
inline constexpr int kAnnotativeOn = 10037;   // "有効にする"
inline constexpr int kAnnotativeOff = 349;    // "無効にする"
inline constexpr int kFollowScaleOn = 351;    // "自動で呼出す"
inline constexpr int kFollowScaleOff = 10038; // "自動では呼出さない"
}  // namespace tarvo::annotation::anno_scale

host::DialogTemplate AnnoScaleTemplate();

class CAnnoScale final : public host::Dialog {
public:
    explicit CAnnoScale(host::Window* parent = nullptr);
    ~CAnnoScale() override;

    // Checks each group's radio by the drawing's variable: not 0 (as a number) checks "on".
    bool OnInit() override;
    // Ends the dialog, then queues KX_CHGESCALE_ON/OFF and KX_ANNOSCALE_ON/OFF, in that order.
    void OnAccept() override;
};

// KX_ANNOSCALE: runs CAnnoScale modally over the main frame.
void AnnoScale_Command();
