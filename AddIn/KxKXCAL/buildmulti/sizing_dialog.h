// cKBms_SizeingDlg (dialog 205, ﾋﾞﾙﾏﾙﾁ冷媒管自動ｻｲｼﾞﾝｸﾞ): the unit kind, the size table and the
// start symbol of a building-multi run, and the buttons that start each action of the command.
// Modal; it changes the drawing only by erasing check texts.
#pragma once

#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"
#include "AddIn/KxKXCAL/calc/refrigerant_records.h"
#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

class cKXCAL_ComFunc;

namespace kxcal::buildmulti_ids {
inline constexpr int kResource = 205;
inline constexpr int kIndoor = 229;
inline constexpr int kOutdoor = 230;
inline constexpr int kTableList = 249;
inline constexpr int kSymbol = 255;
inline constexpr int kEraseChecks = 256;      // 確認表示削除
inline constexpr int kShowCheck = 257;        // 設定確認
inline constexpr int kConfirm = 258;          // 注記確定
inline constexpr int kCapacityCheck = 263;    // 容量確認
inline constexpr int kNumber = 502;           // 番号記入
inline constexpr int kCapacitySetting = 503;  // 容量設定
inline constexpr int kCancel = 504;
}  // namespace kxcal::buildmulti_ids

// The end codes of the sizing dialog, which the command loop acts on.
namespace kxcal::buildmulti_code {
inline constexpr int kLeave = 0;          // ｷｬﾝｾﾙ or the window closed
inline constexpr int kRun = 1;            // 実行
inline constexpr int kNumber = 2;         // 番号記入
inline constexpr int kSetCapacity = 3;    // the capacity dialog's 設定
inline constexpr int kPickCapacity = 4;   // the capacity dialog's 設定確認
inline constexpr int kBack = 5;           // the capacity dialog's 戻る
inline constexpr int kEraseChecks = 6;    // 確認表示削除
inline constexpr int kConfirm = 7;        // 注記確定
inline constexpr int kCapacityCheck = 8;  // 容量確認
inline constexpr int kShowAgain = 12;     // the loop shows the dialog again
inline constexpr int kCapacityMode = -1;  // 容量設定: the capacity dialog comes next
inline constexpr int kClosed = -1;        // the capacity dialog's window closed
}  // namespace kxcal::buildmulti_code

class cKBms_SizeingDlg : public host::Dialog {
public:
    explicit cKBms_SizeingDlg(host::Window* parent = nullptr);
    ~cKBms_SizeingDlg() override;

    virtual void ApplyRemembered();
    virtual void SetRemembered(const kxcal::BuildMultiRemembered& values);
    virtual kxcal::BuildMultiRemembered GetRemembered() const;
    // The object that supplies the table lists; not owned.
    virtual void SetCalculation(cKXCAL_ComFunc* calc);
    // The whole record into the caller's when a size table was resolved; otherwise nothing.
    virtual void CopySettingsTo(CalRefrigerantSettings& settings) const;
    // The erase of the size-check texts; 1 when texts were selected, else 0.
    virtual int EraseCheckTexts();
    virtual void InitControls();
    virtual void FillTableList();
    // false, with string 146, when no size table is chosen.
    virtual bool ReadControls();

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    const CalRefrigerantSettings& Settings() const { return m_settings; }
    // The code the dialog ended with: its button's, or 0 when it was closed otherwise (Escape,
    // the close box, or input meant for something else that ended the modal loop).
    int EndCode() const { return m_code; }

private:
    void Finish(int code);
    void StoreRemembered();
    void TakeCheckBox();
    // The symbol box's text selected as an item, or added as the last one; the module-wide list
    // rebuilt from the box.
    void KeepTypedSymbol();

    host::ComboBox m_symbolBox;
    cCustomComboBox m_tableList;
    kxcal::BuildMultiRemembered m_remembered;
    CalRefrigerantSettings m_settings{.unitKind = 1};
    cKXCAL_ComFunc* m_calc = nullptr;
    int m_code = 0;
};
