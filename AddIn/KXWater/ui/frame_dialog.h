// The frame settings dialog "FluxWarden 設定": frame scale, rotation (typed or from two picked
// points) and alignment point on the model tab, scale and rotation alone on a layout. It never
// changes the drawing: its buttons queue the water commands. One modeless instance, created on
// first use and hidden, not destroyed, until the unload.
#pragma once

#include "host/ui/dialog.h"

namespace kxwater {

namespace frame_ids {
inline constexpr int kResource = 202;
inline constexpr int kRotation = 206;
inline constexpr int kScale = 211;
inline constexpr int kApplyScale = 212;
inline constexpr int kTwoPointAngle = 213;
inline constexpr int kOriginAlignment = 214;
inline constexpr int kHorizontal = 215;
inline constexpr int kVertical = 216;
inline constexpr int kTwoPoints = 217;
inline constexpr int kPickAngle = 219;
inline constexpr int kPickPoint = 220;
}  // namespace frame_ids

host::DialogTemplate FrameDialogTemplate();

class CSettingDlg final : public host::Dialog {
public:
    explicit CSettingDlg(host::Window* parent = nullptr);

    bool OnInit() override;
    void OnAccept() override;   // OK: the values kept and the next step queued
    void OnDismiss() override;  // Cancel: hidden
    host::LResult OnMessage(host::Message& m) override;

    bool Checked(int id) const;
    void Check(int id, bool checked);
    void EnableItem(int id, bool enable);
};

// The one dialog; null before the first Kx_Water.
CSettingDlg* FrameDialog();
// Creates and shows it the first time; shows and refreshes it when hidden.
void ShowFrameDialog();
// Clears the three option flags and boxes and enables what the opening space allows; a chosen
// viewport's boundary record gives the scale and rotation texts.
void Water_RefreshFrameSettings(CSettingDlg& dialog);
// The unload's step.
void DestroyFrameDialog();

}  // namespace kxwater
