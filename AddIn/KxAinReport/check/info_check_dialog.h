// CAinInfoCheck, dialog 201 "部品・情報確認": the parts check in a chosen colour (実行 227, 削除
// 228, colour button 229) and the information check (the check boxes, the text size, 実行 206,
// 削除 207), its choices kept in KxConfig.ini. Modeless, one instance per add-in; the next
// single-window command closes it.
#pragma once

#include "AddIn/KxAinReport/check/info_lines.h"

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "kxcomn/ui/kiki_color_button.h"

#include <string>
#include <vector>

namespace kxreport {

namespace info_check_dialog {
inline constexpr int kResource = 201;
inline constexpr int kSize = 202;
inline constexpr int kHeight = 203;
inline constexpr int kQuantity = 204;
inline constexpr int kTextSize = 205;
inline constexpr int kRunInfo = 206;
inline constexpr int kRemoveInfo = 207;
inline constexpr int kSection = 226;
inline constexpr int kRunParts = 227;
inline constexpr int kRemoveParts = 228;
inline constexpr int kColour = 229;
inline constexpr int kMaterial = 240;
inline constexpr int kWorkItem = 241;
inline constexpr int kSwitch = 242;
inline constexpr int kAirVolume = 243;
inline constexpr int kTextSizeLabel = 256;
inline constexpr int kMillimetreLabel = 257;
inline constexpr int kInfoGroup = 258;
inline constexpr int kGapOfHiddenRow = 15;  // pixels
}  // namespace info_check_dialog

host::DialogTemplate InfoCheckDialogTemplate();

class CAinInfoCheck : public host::Dialog {
public:
    explicit CAinInfoCheck(host::Window* parent);
    ~CAinInfoCheck() override;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    bool SwitchMode() const { return m_switchMode; }
    bool AirVolumeMode() const { return m_airVolumeMode; }

private:
    void StoreSettings();
    void OnRunInfo();
    void OnChooseColour();
    void CloseHiddenRowGap();

    int m_colourIndex = 1;
    int m_size = 0, m_height = 0, m_quantity = 0, m_section = 0, m_workItem = 0, m_material = 0,
        m_switch = 1, m_airVolume = 0;
    std::wstring m_textSize;
    bool m_switchMode = false, m_airVolumeMode = false;
    std::vector<std::vector<std::wstring>> m_parameters;
    kxcomn::CKikiColorButton m_colourButton{host::Rgb{192, 192, 192}};
};

// The one dialog, made on first use and registered for closing with the next single-window
// command; null when its window cannot be made.
CAinInfoCheck* ShowInfoCheckDialog();
// Destroys the dialog (unload and the test fixtures).
void DestroyInfoCheckDialog();

}  // namespace kxreport
