// CMainDlg (dialog 200 標準図積算): the add-in's modeless main dialog, the hub of its three jobs:
// 設定 (the size dialog of a picked standard drawing), 情報確認 (the information dialog of a picked
// standard drawing) and 拾い確認 (the take-off check of every informed standard drawing). Enter
// does not close it; Esc and the close box only hide it. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxostd::main_ids {
inline constexpr int kResource = 200;
inline constexpr int kSheetName = 200;
inline constexpr int kSizeSettings = 201;
inline constexpr int kInfoCheck = 202;
inline constexpr int kTakeoffCheck = 203;
inline constexpr int kRestoreColors = 388;
}  // namespace kxostd::main_ids

namespace kxostd {
host::DialogTemplate MainDialogTemplate();
}  // namespace kxostd

class CMainDlg : public host::Dialog {
public:
    explicit CMainDlg(host::Window* parent);
    ~CMainDlg() override;

    // The window, modeless, with the parent given at construction; false when it cannot be made.
    bool CreateModeless();

    // Places the dialog at the top-left corner of the active drawing view.
    bool OnInit() override;
    void OnAccept() override;   // nothing: Enter leaves the dialog open
    void OnDismiss() override;  // hides the window
    host::LResult OnMessage(host::Message& m) override;

    // The buttons' jobs, as a click runs them.
    void OnSizeSettings();
    void OnInfoCheck();
    void OnTakeoffCheck();

private:
    host::Window* m_parent;
};
