// cKXEC_MainDlg: the modeless dialog "容量集計" all capacity work starts from. Its buttons send
// the working commands; what they read (marking colour, figure, capacity and number) it keeps
// in the add-in's CapacityState while it is open. Main thread only.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/ui/figure_list_popup.h"
#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/button.h"
#include "host/ui/dialog.h"

#include <memory>
#include <string>

namespace kxec::main_ids {
inline constexpr int kResource = 200;
inline constexpr int kCheck = 200;
inline constexpr int kSum = 201;
inline constexpr int kSet = 202;
inline constexpr int kCapacity = 203;
inline constexpr int kPick = 204;
inline constexpr int kNumber = 205;
inline constexpr int kSeparator = 213;
inline constexpr int kFigure = 215;
inline constexpr int kColour = 216;
}  // namespace kxec::main_ids

class cKXEC_MainDlg : public host::Dialog {
public:
    explicit cKXEC_MainDlg(host::Window* parent = nullptr);
    ~cKXEC_MainDlg() override;

    // Makes file the current figure and shows its preview.
    void ChooseFigure(const std::wstring& file);
    // Keeps the marking colour and repaints the swatch.
    void SetColour(int colourIndex);
    int Colour() const;
    // The figure list while it is open; null otherwise.
    cKxEc_ImgListDlg* FigureList() const;
    host::Rgb SwatchColour() const { return m_swatch.Color(); }
    const std::wstring& Figure() const;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void ShowPreview();
    void FilterEntered(int box);
    void KeepBoxTexts();
    void OnSet();
    void OnColour();
    void OnFigureList();
    void OnPick();

    kxec::CircuitContext m_context;
    kxcomn::CKikiColorButton m_swatch;
    host::Button m_preview;
    std::unique_ptr<cKxEc_ImgListDlg> m_figureList;
};
