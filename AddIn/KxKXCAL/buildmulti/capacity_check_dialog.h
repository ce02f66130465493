// cKBms_CheckDlg (dialog 218, 容量確認): the modeless dialog of the capacity check. It changes
// the drawing only through the commands it sends: KX_CAL_CAPACHECK (実行), KX_CAL_REMOVECAPA
// (削除) and, on 戻る, KX_CAL_BUILMULTI back to the building-multi dialog.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxcal::check_ids {
inline constexpr int kResource = 218;
inline constexpr int kIndoor = 259;
inline constexpr int kOutdoor = 260;
inline constexpr int kTextHeight = 261;
inline constexpr int kTextWidth = 262;
inline constexpr int kErase = 264;  // 削除
// Sent by the palette hand-over when another command starts: close as 戻る, sending nothing.
inline constexpr host::MessageId kCloseQuietly = 5393;
}  // namespace kxcal::check_ids

class cKBms_CheckDlg : public host::Dialog {
public:
    // radio: 0 室内機, 1 室外機, -1 none.
    explicit cKBms_CheckDlg(int radio, host::Window* parent = nullptr);
    ~cKBms_CheckDlg() override;

    // Creates the window (dialog 218) with the parent; false when it cannot be made.
    virtual bool CreateCheckWindow();

    int Radio() const { return m_radio; }
    // The edits' texts as last read or shown.
    const std::wstring& HeightText() const { return m_heightText; }
    const std::wstring& WidthText() const { return m_widthText; }
    // The system folder's KxConfig.ini; empty when the system folder is not set.
    const std::wstring& SettingsFile() const { return m_settingsFile; }

    bool OnInit() override;
    // 実行: height and width above 0 are kept ("%.1f", halves away from zero) in the module and
    // the settings, then KX_CAL_CAPACHECK is sent; otherwise the error box and nothing sent.
    void OnAccept() override;
    // 戻る and Escape.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void ReadControls();
    // The window goes; back sends KX_CAL_BUILMULTI.
    void Leave(bool back);

    int m_radio;
    std::wstring m_heightText, m_widthText;
    host::Window* m_parent;
    std::wstring m_settingsFile;
};
