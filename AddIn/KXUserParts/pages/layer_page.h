// CUserPartsdlg5, the layer-check page (dialog 20400 "レイヤー確認"): one push-like box per code
// layer 1, 2, 3, 6 and 11 (at most one pressed) with a colour swatch beside it. Ends with 1
// "次へ" (Enter), 2 "ｷｬﾝｾﾙ" (Escape), 3 "戻る", 4 "確認"; every end first gives the five layers
// their colours and leaves only the pressed one (none pressed: all five) on, every other layer
// off and every layer unlocked. The colours live in LastTimeColor.col.
#pragma once

#include "AddIn/KXUserParts/layers/layer_colours.h"
#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/dialog.h"

#include <array>
#include <string>

namespace kxup::layer_page {
inline constexpr int kResource = 20400;
inline constexpr int kGroup = 20401;
inline constexpr int kFirstBox = 20402;  // 20402 to 20406: layers 1, 2, 3, 6, 11
inline constexpr int kHiddenBox = 20407;
inline constexpr int kCheck = 20408;  // 確認
inline constexpr int kDefaultColours = 20409;
inline constexpr int kFirstSwatch = 20410;  // 20410 to 20414, beside the boxes
inline constexpr int kHiddenSwatch = 20415;
inline constexpr int kBack = 20416;
inline constexpr int kEndNext = 1;
inline constexpr int kEndCancel = 2;
inline constexpr int kEndBack = 3;
inline constexpr int kEndCheck = 4;
}  // namespace kxup::layer_page

// The template 20400 "レイヤー確認".
host::DialogTemplate LayerPageTemplate();

class CUserPartsdlg5 : public host::Dialog {
public:
    CUserPartsdlg5();
    ~CUserPartsdlg5() override;

    // Runs the page modally with the add-in's resources; the end code.
    virtual int DoModal();
    // The frame's call after the page ended for good: every layer on again.
    static void ShowAllLayers();

    const std::array<int, kxup::kCodeLayerCount>& Pressed() const { return m_pressed; }
    const kxup::LayerColours& Colours() const { return m_colours; }
    const kxcomn::CKikiColorButton& Swatch(int row) const { return m_swatches[row]; }

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void LoadColours();
    void SaveColours();
    void RepaintSwatches();
    void OnBox(int row);
    void OnSwatch(int row);
    void Finish(int code);

    std::wstring m_colourFile;
    std::array<int, kxup::kCodeLayerCount> m_pressed{};
    kxup::LayerColours m_colours;
    std::array<kxcomn::CKikiColorButton, 5> m_swatches;
};
