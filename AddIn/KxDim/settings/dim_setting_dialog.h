// The settings dialog CDimSetting (200 "寸法線設定") and the command KX_DIM_CONFIG that shows it
// over the thirteen dimension settings. Main thread only.
#pragma once

#include "AddIn/KxDim/settings/dim_settings.h"

#include "host/ui/color_combo_box.h"
#include "host/ui/dialog.h"

namespace kxdim::setting_ids {
inline constexpr int kResource = 200;
inline constexpr int kTextHeight = 200;
inline constexpr int kArrowSize = 201;
inline constexpr int kTextGap = 202;
inline constexpr int kStackGap = 203;
inline constexpr int kExtensionGap = 204;
inline constexpr int kLineColor = 210;
inline constexpr int kExtensionColor = 211;
inline constexpr int kTextColor = 212;
inline constexpr int kWidthFactor = 214;
inline constexpr int kArrowType = 224;
inline constexpr int kTextPlacement = 226;
inline constexpr int kExtensionLength = 229;
inline constexpr int kFixedExtension = 231;
}  // namespace kxdim::setting_ids

host::DialogTemplate DimSettingTemplate();

class CDimSetting final : public host::Dialog {
public:
    // Edits a copy of settings; Settings() hands the edited values back after OK.
    CDimSetting(const kxdim::DimSettings& settings, host::Window* parent = nullptr);
    ~CDimSetting() override;

    const kxdim::DimSettings& Settings() const { return m_settings; }

    void ExchangeData(host::DataExchange& exchange) override;
    // Fills the lists and selects each stored colour.
    bool OnInit() override;
    // Takes the edits, lists and check box, then the three colour indexes; stays open when an
    // edit holds no number.
    void OnAccept() override;

private:
    kxdim::DimSettings m_settings;
    host::ColorComboBox m_lineColor;
    host::ColorComboBox m_extensionColor;
    host::ColorComboBox m_textColor;
};

namespace kxdim {

// KX_DIM_CONFIG: reads the settings with its own defaults (writing them back when incomplete),
// shows the dialog and writes all thirteen on OK; Cancel changes nothing more.
void DimConfig_Command();

}  // namespace kxdim
