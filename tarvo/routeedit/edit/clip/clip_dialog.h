// RootClipping: dialog 4000 "隠線処理", where the user sets the gap width, which picked piece
// lies on top and the break symbol, and chooses to cut (切断) or restore (回復). Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace host {
struct DialogTemplate;
}

namespace tarvo::routeedit::clip {
inline constexpr int kClipTemplateId = 4000;
inline constexpr int kClipWidthEdit = 4001;
inline constexpr int kClipOrderRadios[] = {4002, 4003};            // 上, 下
inline constexpr int kClipSymbolRadios[] = {4006, 4007, 4008, 4009};  // なし, slanted, straight, S
inline constexpr int kClipCutButton = 4004;
inline constexpr int kClipRestoreButton = 4005;

host::DialogTemplate RootClippingTemplate();
}  // namespace tarvo::routeedit::clip

class RootClipping : public host::Dialog {
public:
    explicit RootClipping(host::Window* parent = nullptr);
    ~RootClipping() override;

    // Runs the dialog over the clipping settings: 切断 or 回復 copies the width, order and symbol
    // to them, sets the mode and gives kIdOk; ｷｬﾝｾﾙ copies nothing.
    int DoModal();

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    double m_gapWidth = 2.0;
    int m_cutOrder = 0;
    int m_breakSymbol = 0;
};
