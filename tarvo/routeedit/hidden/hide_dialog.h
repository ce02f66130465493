// CHideDlg: dialog 538 "隠線", the hidden-line front end: the mark type of single-line pieces
// (none or one of four pictures), the hiding, rectangle, break-mark and revival buttons, each
// closing the dialog with its code, and the 選択 boxes of the two rectangle forms. Main thread
// only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <array>

namespace host {
struct DialogTemplate;
}

namespace tarvo::hide_dialog {
inline constexpr int kTemplateId = 538;
inline constexpr int kMarkRadios[] = {4006, 4007, 4008, 4009, 4010};  // mark types 0 to 4
inline constexpr int kHideNowButton = 4200;      // 現在の設定で隠線: code 100
inline constexpr int kUpDownButton = 4201;       // 上下指定して隠線: 101
inline constexpr int kRectangleButton = 4202;    // 矩形: 102
inline constexpr int kRevivalButton = 4203;      // 隠線回復: 103
inline constexpr int kSingleMarkButton = 4204;   // 単線: 104
inline constexpr int kDoubleMarkButton = 4205;   // 複線: 105
inline constexpr int kAngledButton = 4206;       // 角度矩形: 106
inline constexpr int kDetailButton = 4207;       // 隠線詳細設定
inline constexpr int kPartsRevivalButton = 4208;  // 経路部分回復: 107
inline constexpr int kDeleteMarkButton = 4209;   // 削除: 108
inline constexpr int kRectangleSelectCheck = 277;
inline constexpr int kAngledSelectCheck = 289;

// The codes the buttons close the dialog with.
inline constexpr int kHideNow = 100, kUpDown = 101, kRectangle = 102, kRevival = 103,
                     kSingleMarks = 104, kDoubleMarks = 105, kAngledRectangle = 106,
                     kPartsRevival = 107, kDeleteMarks = 108;

host::DialogTemplate HideDialogTemplate();
}  // namespace tarvo::hide_dialog

class CHideDlg : public host::Dialog {
public:
    explicit CHideDlg(host::Window* parent = nullptr);
    ~CHideDlg() override;

    bool OnInit() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    int m_markType = 0;  // 0 to 4
    int m_select1 = 1;   // pick the objects of a two-corner rectangle
    int m_select2 = 1;   // of a three-point one

private:
    std::array<host::IconHandle, 4> m_pictures{};
};
