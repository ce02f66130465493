// CHanreiMainDlg, dialog 214: the modeless panel of the wiring legends. Its buttons run the legend
// check over the drawing group (through GroupDlg), make picked wiring legends or release them,
// draw or erase the confirmation copies in the chosen colour, and run or erase the wiring
// information check with its label height. It opens collapsed to its first row of buttons.
#pragma once

#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/dialog.h"

#include <memory>
#include <string>

namespace kxplot::legend_dialog {
inline constexpr int kTemplate = 214;
inline constexpr int kTextHeight = 281;
inline constexpr int kExpand = 305;
inline constexpr int kFoldLine = 306;
inline constexpr int kColour = 307;
inline constexpr int kLegendCheck = 308;
inline constexpr int kMakeLegend = 309;
inline constexpr int kClearLegend = 310;
inline constexpr int kDrawCopies = 311;
inline constexpr int kEraseCopies = 312;
inline constexpr int kInfoCheck = 313;
inline constexpr int kEraseLabels = 314;
}  // namespace kxplot::legend_dialog

host::DialogTemplate LegendCheckDialogTemplate();

class CHanreiMainDlg : public host::Dialog {
public:
    explicit CHanreiMainDlg(host::Window* parent = nullptr);
    ~CHanreiMainDlg() override;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // What the wiring information check reads from the dialog.
    const std::wstring& ColourIndexText() const { return m_colourIndexText; }
    double CheckTextHeight() const { return m_checkTextHeight; }
    bool Expanded() const { return m_expanded; }

private:
    void OnExpand();
    void OnChooseColour();
    void OnMakeLegend();
    void OnClearLegend();
    void OnDrawCopies();
    void OnEraseLabels();
    void OnLegendCheck();
    void OnInfoCheck();
    // False (the dialog then destroyed) when the current drawing is not the one the lists were
    // made for, or was never saved.
    bool CurrentDrawingGuard();

    std::wstring m_colourIndexText;
    kxcomn::CKikiColorButton m_colourButton{host::Rgb{192, 192, 192}};
    std::wstring m_textHeightText = L"1.0";
    bool m_expanded = false;
    host::Rgb m_confirmColour{0, 255, 255};
    double m_checkTextHeight = 1.0;
    int m_fullHeight = 0;  // the window's height as the template made it
};

namespace kxplot {

// The one legend check dialog; null before the first KX_WIREHANREI and after the guard closed it.
CHanreiMainDlg* LegendCheckDialog();
// Shows the dialog, made on first use with the main frame as parent.
void ShowLegendCheckDialog();
// Closes the dialog; its object is released at the next show or at unload.
void CloseLegendCheckDialog();
// Destroys the dialog (unload and the test fixtures).
void DestroyLegendCheckDialog();

// Sets the dialog's bottom edge: the fold line's bottom edge (+115 pixels expanded, at least the
// whole template's height fullHeight so that both groups show whole; collapsed, +5 when
// initialising under a host of release 2009 or later).
void ResizeLegendCheckDialog(host::Window& dialog, bool expanded, bool initialising,
                             int fullHeight);

}  // namespace kxplot
