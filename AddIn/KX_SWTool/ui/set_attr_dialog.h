// The modeless dialog 属性設定 (template 102): an attribute code from SWIDタイトル.CSV, a value
// chosen or typed (offered from SWAttrValue.CSV and the values added since), and the pick mode.
// 設定 stores a new value and queues SW_SETATTRENT, which reads the dialog's state; the dialog
// stays up. キャンセル hides it with its choices kept. Main thread only.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <string>
#include <string_view>

namespace kxswtool::set_attr_ids {
inline constexpr int kResource = 102;
inline constexpr int kCodes = 100;
inline constexpr int kValues = 101;
inline constexpr int kRange = 102;
inline constexpr int kSingle = 103;
}  // namespace kxswtool::set_attr_ids

namespace kxswtool {
host::DialogTemplate SetAttrDialogTemplate();
}  // namespace kxswtool

// The value box: a combo box that finds an item by its whole text, with case.
class cKX_SW_InpCombo : public host::ComboBox {
public:
    ~cKX_SW_InpCombo() override;
    // From the item after start (-1: the first) on, selects the first item whose text equals
    // text exactly and answers its index; -1, the selection left alone, when none does.
    virtual int FindStringExactCase(int start, std::wstring_view text);
};

class cKX_SW_SetAttrDlg : public host::Dialog {
public:
    explicit cKX_SW_SetAttrDlg(host::Window* parent);
    ~cKX_SW_SetAttrDlg() override;

    // Creates the window and runs the initialisation; false when the window could not be made
    // or a data file failed (the window is then destroyed; the box has been shown).
    bool CreateModeless();

    // Fills the two boxes from the data files and checks 区間指定; false when the code file is
    // missing or unreadable or the value file cannot be read.
    bool OnInit() override;
    // 設定: checks the code and value, stores a new value, queues SW_SETATTRENT.
    void OnAccept() override;
    // キャンセル and the close box hide the window; the dialog and its choices stay.
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The state SW_SETATTRENT reads.
    std::wstring CodeText() const;
    std::wstring ValueText() const;
    bool RangeMode() const;
    // Enables or disables the two boxes.
    void EnableBoxes(bool enable);

private:
    bool FillCodes();
    bool FillValues();
    // Appends the value to SWAttrValue.CSV; false (box shown) when it cannot.
    bool AppendValueToFile(const std::wstring& value);

    host::Window* m_parent;
    bool m_initialised = false;
    host::ComboBox m_codes;
    cKX_SW_InpCombo m_values;
};
