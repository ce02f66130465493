// cKKch_KankiTxtSizeDlg (dialog 209, 換気計算): the text height, text width and line spacing of
// a ventilation table, kept in the system folder's KxConfig.ini (section VENTILATION).
#pragma once

#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/dialog.h"

namespace kxcal::table_size_ids {
inline constexpr int kResource = 209;
inline constexpr int kTextHeight = 247;
inline constexpr int kTextWidth = 248;
inline constexpr int kLineSpace = 249;
}  // namespace kxcal::table_size_ids

class cKKch_KankiTxtSizeDlg final : public host::Dialog {
public:
    explicit cKKch_KankiTxtSizeDlg(host::Window* parent = nullptr);
    ~cKKch_KankiTxtSizeDlg() override;

    // After OK: the values as typed (full precision).
    double TextHeight() const { return m_height; }
    double TextWidth() const { return m_width; }
    double LineSpacing() const { return m_spacing; }

    // Defaults 2.0, 1.6 and 4.0 unless the settings give others; shown with "%.1f".
    bool OnInit() override;
    // Each value checked (empty, not above 0: its message, the dialog stays), then written back
    // with "%.1f".
    void OnAccept() override;

private:
    double m_height = 2.0, m_width = 1.6, m_spacing = 4.0;
    cCustomEdit m_heightEdit, m_widthEdit, m_spacingEdit;
};
