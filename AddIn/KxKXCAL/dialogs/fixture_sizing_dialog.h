// The small modeless dialogs of the water-supply and drainage sizing: four actions, no drawing
// work. Each button records its result code, ends the dialog and sends the end command of its
// calculation, which does the work inside a host command (commands/fixture_sizing_chain.h).
#pragma once

#include "host/ui/dialog.h"

namespace kxcal {

// The result codes a dialog records.
namespace sizing_result {
inline constexpr int kNew = -1;      // a dialog has been made and not yet opened
inline constexpr int kCancel = 0;    // ｷｬﾝｾﾙ: Escape, the close box, or another palette command
inline constexpr int kRun = 1;       // 計算実行
inline constexpr int kOpen = 2;      // set when the dialog opens; acts as cancel
inline constexpr int kErase = 11;    // 表示削除
inline constexpr int kConfirm = 12;  // 注記確定
}  // namespace sizing_result

namespace sizing_ids {
inline constexpr int kRun = 1;  // the OK id: 計算実行, the default button
inline constexpr int kErase = 256;
inline constexpr int kShowCheck = 257;  // 設定確認
inline constexpr int kConfirm = 258;
inline constexpr int kWaterSupplyResource = 200;
inline constexpr int kDrainageResource = 211;
}  // namespace sizing_ids

// The shared body of both dialogs. result is the calculation's module-wide result code, which
// outlives the dialog; endCommand is the command sent after each button.
class FixtureSizingDialog : public host::Dialog {
public:
    FixtureSizingDialog(int resourceId, const wchar_t* caption, const wchar_t* endCommand,
                        int& result, host::Window* parent);
    ~FixtureSizingDialog() override;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // Erases the check texts the user picks (表示削除, run by the end command).
    virtual int EraseCheckTexts();

protected:
    // The check box into the check-display switch.
    void TakeControls();
    // Ends the dialog with the code and sends the end command.
    void Finish(int code);

private:
    const wchar_t* m_endCommand;
    int& m_result;
};

}  // namespace kxcal

// Dialog 200 "給水".
class cKkhs_KyuusuiDlg : public kxcal::FixtureSizingDialog {
public:
    cKkhs_KyuusuiDlg(int& result, host::Window* parent);
    ~cKkhs_KyuusuiDlg() override;
};

// Dialog 211 "排水".
class cKKhs_HaisuiDlg : public kxcal::FixtureSizingDialog {
public:
    cKKhs_HaisuiDlg(int& result, host::Window* parent);
    ~cKKhs_HaisuiDlg() override;
};
