// CMaterialDlg, dialog 201 "マテリアルの設定": each element kind's transparency and colour, as
// edits with sliders and a colour swatch. OK writes the settings; Cancel drops every edit.
#pragma once

#include "AddIn/3DStorey/materials/material_settings.h"

#include "host/ui/controls_ranges.h"
#include "host/ui/dialog.h"

#include <string>

namespace storey {

// The colour swatch: the static control painted in the edits' colour.
class ColourSwatch : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override;
    host::Rgb colour{};
};

class CMaterialDlg : public host::Dialog {
public:
    explicit CMaterialDlg(std::wstring mainSettingsFile);
    ~CMaterialDlg() override;

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    const MaterialSettings& Settings() const { return m_settings; }
    // Transparency, red, green, blue: 0 to 3.
    host::Slider& SliderOf(int row) { return m_sliders[row]; }

private:
    void Show(int kind);
    void Keep(int kind);
    void OnSlider(host::LParam control);
    void OnEditLeft(int editId);
    void PaintSwatch();

    std::wstring m_mainSettingsFile;
    MaterialSettings m_settings;
    int m_shown = 0;
    host::Slider m_sliders[4];
    ColourSwatch m_swatch;
};

// Runs the dialog modally with the add-in's resources.
void RunMaterialDialog(const std::wstring& mainSettingsFile);

}  // namespace storey
