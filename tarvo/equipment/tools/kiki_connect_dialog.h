// The 接続付加 dialog: one row of mode buttons, each ending the dialog with its mode. The dialog
// with 削除 is shown when the option CERASE begins "ON"; with QMTOOL on, 均等 and ﾊﾟﾀｰﾝ swap places.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string_view>

namespace tarvo::equipment::tools {

namespace kiki_connect {
inline constexpr int kWithEraseId = 539;
inline constexpr int kWithoutEraseId = 9046;
inline constexpr int kEqual = 235;
inline constexpr int kPattern = 236;
inline constexpr int kDistance = 237;
inline constexpr int kArbitrary = 238;
inline constexpr int kErase = 239;
// The dialog's results, one per button.
inline constexpr int kEqualMode = 101;
inline constexpr int kPatternMode = 102;
inline constexpr int kDistanceMode = 103;
inline constexpr int kArbitraryMode = 104;
inline constexpr int kEraseMode = 105;
}  // namespace kiki_connect

// Whether the option value of CERASE asks for the dialog with 削除: it begins "ON".
bool ConnectDialogOffersErase(std::wstring_view cerase);
// The template: with the erase button or without, 均等 and ﾊﾟﾀｰﾝ swapped when swapEqualPattern.
host::DialogTemplate KikiConnectTemplate(bool withErase, bool swapEqualPattern);

class CKiKiConnect : public host::Dialog {
public:
    CKiKiConnect(bool withErase, bool swapEqualPattern, host::Window* parent);

    // Enter chooses nothing.
    void OnAccept() override {}
    host::LResult OnMessage(host::Message& m) override;
};

}  // namespace tarvo::equipment::tools
