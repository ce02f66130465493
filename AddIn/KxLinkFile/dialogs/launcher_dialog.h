// CMainDlg: the file-link launcher (207 "ファイルリンク"), a modeless row of three buttons that
// start the drawing reference (図面参照, KX_LOAD_FILE_TEXT), the link reference (リンク参照,
// KX_LOAD_FILE) and the link definition (リンク定義, KX_DEF_FILE). One at a time; the object
// frees itself when its window is destroyed. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxlinkfile {

namespace launcher_ids {
inline constexpr int kResource = 207;
inline constexpr int kDrawingReference = 7;
inline constexpr int kLinkReference = 3;  // the dialog's default, handled as its OK
inline constexpr int kLinkDefinition = 4;
}  // namespace launcher_ids

class CMainDlg final : public host::Dialog {
public:
    CMainDlg();
    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;
    void OnFinalDestroy() override;
};

// The launcher while its window exists; null otherwise.
CMainDlg* Launcher();
// KX_LINK_FILE: shows the launcher, made when there is none.
void ShowLauncher();
// Destroys the launcher (the add-in's unload).
void DestroyLauncher();

}  // namespace kxlinkfile
