// CNFKindDlg: the small modeless window of the NF export in which the user picks the category to
// export. Each category button replaces the open export dialog with one of that category; 終了
// hides the window. The add-in keeps one of each window (nf_windows.h).
#pragma once

#include "host/ui/dialog.h"

namespace kxrvmnf::kind_dialog {
inline constexpr int kResource = 159;
inline constexpr int kFirstCategory = 159;  // ダクト; category n is button 158 + n
inline constexpr int kLastCategory = 167;   // 架台
inline constexpr int kClose = 158;          // 終了
}  // namespace kxrvmnf::kind_dialog

// The template 159 "NFﾌｧｲﾙ出力" with its nine category buttons and 終了.
host::DialogTemplate NfKindDialogTemplate();

class CNFKindDlg : public host::Dialog {
public:
    explicit CNFKindDlg(host::Window* parent = nullptr);

    bool OnInit() override;
    void OnDismiss() override;  // Esc and the close box: as 終了
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnCategory(int category);
    void PlaceOnActiveView();
};
