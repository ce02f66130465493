// CZOpenDlg: the confirmation before a drawing named by a drawing-number text opens (205
// "図面参照"): the drawing's name, whether the current drawing is closed, and whether the
// confirmation is skipped from then on; OK remembers both in KxConfig.ini. Modal.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxlinkfile {

namespace confirm_ids {
inline constexpr int kResource = 205;
inline constexpr int kMessage = 226;
inline constexpr int kCloseDrawing = 222;
inline constexpr int kNotAgain = 223;
}  // namespace confirm_ids

class CZOpenDlg final : public host::Dialog {
public:
    explicit CZOpenDlg(std::wstring path);
    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;
    bool CloseChoice() const { return m_closeChoice; }

private:
    std::wstring m_path;
    bool m_closeChoice = false;
};

}  // namespace kxlinkfile
