// The small modal dialogs of the batches: the confirmation before a batch or single conversion
// (KXCEQConf 203, CEQKXConf 204) and the overwrite question for a file a batch would replace
// (OverWriteConf 205). Their texts follow the exchange's BatchDirection when they open.
#pragma once

#include "host/ui/dialog.h"

namespace kxceq {

struct ExchangeState;

namespace dialog_ids {
inline constexpr int kExportConfirm = 203;   // KXCEQConf
inline constexpr int kImportConfirm = 204;   // CEQKXConf
inline constexpr int kOverwrite = 205;       // OverWriteConf
inline constexpr int kConfirmText = 220;
inline constexpr int kOverwriteMessage = 225;
inline constexpr int kOverwriteFile = 226;
inline constexpr int kOverwriteAll = 206;    // すべて上書き
inline constexpr int kOverwriteNo = 207;     // いいえ
}  // namespace dialog_ids

// KXCEQConf (export) or CEQKXConf (import): OK or キャンセル; centred on the owner.
class ConversionConfirmDialog : public host::Dialog {
public:
    ConversionConfirmDialog(const ExchangeState& state, bool exportSide, host::Window* parent);
    bool OnInit() override;

private:
    const ExchangeState& m_state;
    bool m_export;
};

// OverWriteConf: はい (OverwriteAnswer 1), すべて上書き (2) and いいえ (0) end with OK; キャンセル
// ends with Cancel and leaves the answer.
class OverwriteDialog : public host::Dialog {
public:
    OverwriteDialog(ExchangeState& state, host::Window* parent);
    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Answer(int answer);
    ExchangeState& m_state;
};

// Runs the overwrite dialog; its result (kIdOk or kIdCancel).
int AskOverwrite(ExchangeState& state, host::Window* parent);

}  // namespace kxceq
