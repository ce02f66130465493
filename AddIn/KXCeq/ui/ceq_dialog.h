// CCeqDlg (201, "Korvex／CEQ属性変換処理"): the modeless exchange dialog KX_CEQ shows. Its five
// buttons set the exchange's direction and run the import options, the single import and export
// and the two batches; it has no OK or Cancel button and closes with its close box.
#pragma once

#include "host/ui/dialog.h"

namespace kxceq {

struct ExchangeState;

namespace ceq_dialog_ids {
inline constexpr int kDialog = 201;
inline constexpr int kImportOptions = 303;
inline constexpr int kImport = 280;
inline constexpr int kBatchImport = 281;
inline constexpr int kExport = 279;
inline constexpr int kBatchExport = 282;
}  // namespace ceq_dialog_ids

class CCeqDlg : public host::Dialog {
public:
    // state: the module's exchange state, which outlives the dialog.
    CCeqDlg(ExchangeState& state, host::Window* parent);
    ~CCeqDlg() override;

    // Opens at the top-left corner of the active view; the option tables get their rows; the
    // import options count as not set.
    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    void OnImportParam();
    void OnExport();
    void OnImport();
    void OnBatchDwgToCeq();
    void OnBatchCeqToDwg();

private:
    ExchangeState& m_state;
};

// The batches, apart from the dialog that starts them so that tests can run them on a state.
// Each resets the overwrite answer first: "すべて上書き" holds for one run only. Results: 0 the
// batch ran to its summary, 1 it was not started or was cancelled.
int RunBatchDwgToCeq(ExchangeState& state, host::Window* parent);
int RunBatchCeqToDwg(ExchangeState& state, host::Window* parent);
// The conversion part of each, on the files state.BatchFileList holds (what the file list left).
int ConvertBatchDwgToCeq(ExchangeState& state, host::Window* parent);
int ConvertBatchCeqToDwg(ExchangeState& state, host::Window* parent);

}  // namespace kxceq
