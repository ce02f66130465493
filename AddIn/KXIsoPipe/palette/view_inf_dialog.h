// CViewInfDlg: the isometric palette (template 201, "配管ｱｲｿﾒ図"), the modeless dialog over the
// drawing whose buttons start the isometric commands by name and whose controls hold what those
// commands read: the view direction, the fitting scale, the rotation of the dimension being
// placed, the dimension-position switch and the measured-value decimals. It also carries the
// dimension settings of section 寸法線 for the dimension commands. One per loaded add-in, made by
// the first KX_ISO_PIPE; closing hides it. Main thread only.
#pragma once

#include "AddIn/KXIsoPipe/palette/icon_combo_boxes.h"
#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"

#include "host/ui/dialog.h"

#include <optional>
#include <string>

namespace kxisopipe {
host::DialogTemplate ViewInfDialogTemplate();
}  // namespace kxisopipe

class CViewInfDlg : public host::Dialog {
public:
    explicit CViewInfDlg(host::Window* parent = nullptr);
    ~CViewInfDlg() override;

    // The index of the chosen view direction (0 to 3, icons 205 to 208); -1 when none.
    int GetViewDir() const;
    // The fitting scale edit's number, after the controls' values are taken.
    double GetFittingScale();
    // Check box 226 is there and ticked.
    bool IsDimPosChange() const;
    // The measured-value controls are there and ticked; decimals (optional) then gets the leading
    // number of the decimals list's text.
    bool GetMeasuredDecimals(int* decimals = nullptr) const;
    // The balloons' check box 自動 (made with "MBALLOON") ticked or not; nothing without it.
    std::optional<bool> AutoBalloonChecked() const;
    // Check box 226 and button 回転 together.
    void EnableDimControls(bool enable);

    // The dimension settings against section 寸法線 of KxConfig.ini: the read takes every key
    // times the drag scale (the width factor unscaled) and is false, changing nothing, when a key
    // was missing; the write stores the members as they stand.
    bool ReadDimSettings();
    void WriteDimSettings() const;

    double Rotation() const { return m_rotation; }
    void SetRotation(double degrees) { m_rotation = degrees; }
    const kxisopipe::IsoDimSettings& DimSettings() const { return m_dims; }
    void SetDimSettings(const kxisopipe::IsoDimSettings& settings) { m_dims = settings; }
    // The text of the fitting-scale edit as the palette holds it.
    const std::wstring& FittingScaleText() const { return m_fittingScaleText; }
    // The full path of KxConfig.ini found at initialisation; empty without a system folder.
    const std::wstring& SettingsPath() const { return m_settingsPath; }

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void TakeControls();
    void OnCommand(int id, int code);
    void OnCreate();
    void OnMeasuredToggled();
    bool Checked(int id) const;
    void AddMeasuredControls();
    void ArrangeBalloonControls();
    host::WindowHandle AddControl(int id, const wchar_t* cls, const wchar_t* text,
                                  const host::RectPx& rect, unsigned style);
    void Grow(int heightPx);

    double m_rotation = 0.0;
    kxisopipe::IsoDimSettings m_dims;
    CLargeIconComboBox m_viewCombo;
    unsigned m_viewIcon = 205;
    int m_scaleChoice = 0;
    std::wstring m_scaleText = L"1.0";
    std::wstring m_fittingScaleText = L"0.8";
    std::wstring m_settingsPath;
};
