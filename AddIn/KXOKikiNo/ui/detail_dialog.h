// CDetailDlg: the modal dialog "文字サイズ設定" of the panel-number symbol's text height and width
// factor, shown from the button 詳 of the panel-number dialog. It shows the values of KxConfig.ini
// and writes both back, as typed, when either number changed. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace okikino::detail_ids {
inline constexpr int kResource = 201;
inline constexpr int kHeight = 210;
inline constexpr int kWidth = 211;
}  // namespace okikino::detail_ids

class CDetailDlg final : public host::Dialog {
public:
    // anchor: the window the dialog centres over (the button 詳).
    CDetailDlg(host::Window* parent, host::WindowHandle anchor);
    ~CDetailDlg() override;

    bool OnInit() override;
    // Refuses a text that is not a number (the dialog stays open); writes when a number changed.
    void OnAccept() override;

    std::wstring m_heightText;
    std::wstring m_widthText;
    std::wstring m_configPath;

private:
    void CentreOverAnchor();

    host::WindowHandle m_pAnchor;
};

namespace okikino {

// The text of a stored value as the dialog shows it: the number in its shortest general form
// ("%g"), fallback for a missing or empty value.
std::wstring ShownSizeText(const std::wstring& stored, const wchar_t* fallback);

// Whether text is one whole number (blanks around it allowed), as the fields must hold.
bool IsNumberText(const std::wstring& text);

}  // namespace okikino
