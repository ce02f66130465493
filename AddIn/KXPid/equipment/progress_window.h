// CPIDProcessigDlg: the small window (202 "ＰＩＤ作図ツール") shown over the host while the
// equipment workbook is read, with the sheet and the row being read. It keeps the keyboard focus
// while it is shown. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxpid {

namespace progress_ids {
inline constexpr int kResource = 202;
inline constexpr int kProgressLine = 217;
}  // namespace progress_ids

class CPIDProcessigDlg final : public host::Dialog {
public:
    explicit CPIDProcessigDlg(host::Window* owner);
    ~CPIDProcessigDlg() override;

    // Created hidden, centred over its owner, then shown; false when it cannot be created.
    bool Open();
    // "シート名：<sheet>　<row>/<total> 行目", drawn at once.
    void ShowRow(const std::wstring& sheet, int row, const std::wstring& total);
    host::LResult OnMessage(host::Message& m) override;
};

host::DialogTemplate ProgressTemplate();

}  // namespace kxpid
