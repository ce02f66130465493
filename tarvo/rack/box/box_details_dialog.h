// CBoxDetails: the pit level details of the drawing (template 564 "桝詳細"): the FL-GL difference,
// the reference ground BM and the ground-GL difference of its KX_LEVEL record, opened from the
// box-route palette's button 366. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

namespace tarvo::rack::box {

namespace box_details {
inline constexpr int kTemplateId = 564;
inline constexpr int kFlGlDifference = 269;      // ＦＬと基準ＧＬ差分
inline constexpr int kGroundBenchMark = 270;     // 基準地盤ＢＭ＋
inline constexpr int kGroundGlDifference = 271;  // 基準地盤面と基準ＧＬ差分
}  // namespace box_details

host::DialogTemplate BoxDetailsTemplate();

// Runs the dialog modally over the main window; its result (OK or Cancel).
int RunBoxDetails();

}  // namespace tarvo::rack::box

class CBoxDetails : public host::Dialog {
public:
    explicit CBoxDetails(host::Window* parent = nullptr);

    // The three edits from the drawing's KX_LEVEL record, "0", "100000" and "1000" without one.
    bool OnInit() override;
    // The three edits written into KX_LEVEL under the document's lock; ends with OK.
    void OnAccept() override;
};
