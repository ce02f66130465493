// CSetupDlg (dialog 202 ｻｲｽﾞ表の設定): the size table's text height, text width and line spacing,
// shown in hundredths of drawing units and kept in 標準図設定.ini. Shown modally by the size
// dialog, which reads the three values after OK. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxostd::setup_ids {
inline constexpr int kResource = 202;
inline constexpr int kHeight = 387;
inline constexpr int kWidth = 388;
inline constexpr int kLineSpacing = 389;
}  // namespace kxostd::setup_ids

namespace kxostd {
host::DialogTemplate SetupDialogTemplate();
}  // namespace kxostd

class CSetupDlg : public host::Dialog {
public:
    CSetupDlg();
    ~CSetupDlg() override;

    // Shows the file's values (3, 2 and 5, after a message, when the data folder is not set).
    bool OnInit() override;
    // Refuses a value of 0 or below and a height above the line spacing, each with its message;
    // otherwise writes 文字高さ, 文字幅 and 行間隔 and closes with OK. Without a data folder
    // nothing is written: the dialog closes with the values for its caller only.
    void OnAccept() override;

    // The accepted values in drawing units (the entered numbers times 100).
    double m_textHeight = 0.0;
    double m_textWidth = 0.0;
    double m_lineSpacing = 0.0;

private:
    std::wstring m_settingsFile;
};
