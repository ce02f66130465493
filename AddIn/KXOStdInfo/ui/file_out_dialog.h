// CFileOutDlg (dialog 3000 ﾌｧｲﾙ出力): asks for the kind, separator and output class of a take-off
// file before the take-off check writes it, offers the classes of 出力区分.txt and keeps the last
// choice for the next time. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/output_choice.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>
#include <string>

namespace kxostd::fileout_ids {
inline constexpr int kResource = 3000;
inline constexpr int kKindTakeoff = 3100;
inline constexpr int kKindSummary = 3101;
inline constexpr int kKindCodes = 3102;  // not shown
inline constexpr int kOutputClass = 3200;
inline constexpr int kComma = 3303;
inline constexpr int kBar = 3304;
inline constexpr int kTab = 3305;
}  // namespace kxostd::fileout_ids

namespace kxostd {
host::DialogTemplate FileOutDialogTemplate();
}  // namespace kxostd

class CFileOutDlg : public host::Dialog {
public:
    // stdFolder: the add-in's standard-drawing folder, "" when the system folder is not known.
    CFileOutDlg(std::wstring stdFolder, host::Window* parent);
    ~CFileOutDlg() override;

    // Marks the kept choice (first use: 拾い and ﾀﾌﾞ) and fills the class list.
    bool OnInit() override;
    // Keeps the choice in the last-values file, then closes with OK.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // Read by the caller after OK.
    kxostd::OutputChoice m_choice;

private:
    void MarkOptions();

    std::wstring m_stdFolder;
    std::array<host::Button, 6> m_options;  // the three kinds, then the three separators
    host::ComboBox m_classList;
};
