// CDuctEqualConnectDlg ("ダクト機器均等割り"): how equipment connected evenly to duct routes is
// spread: "均等", "1:2:1" or a typed width. The last choice is remembered while the plug-in stays
// loaded. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

class CDuctEqualConnectDlg : public host::Dialog {
public:
    explicit CDuctEqualConnectDlg(host::Window* parent = nullptr);
    ~CDuctEqualConnectDlg() override;

    // kIdOk (m_strList then holds the list's text) or kIdCancel.
    int DoModal() { return RunModal(); }

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    std::wstring m_strEdit;  // the hidden edit 512
    std::wstring m_strList;  // list 514

private:
    // The remembered text's choice shown in the list, the list enabled.
    void ShowRemembered();
};

namespace tarvo::duct {

namespace equal_connect {
inline constexpr int kTemplateId = 603;
inline constexpr int kWidthEdit = 512;   // kept hidden and disabled
inline constexpr int kWidthLabel = 513;  // "均等幅："
inline constexpr int kWidthList = 514;   // editable: "均等", "1:2:1" or a width

host::DialogTemplate DuctEqualConnectTemplate();
}  // namespace equal_connect

// The spacing a choice of the dialog stands for: 0 for "均等", -1 for "1:2:1" (ignoring case)
// and for a negative number, the number for any other text (a fixed width; a text that is no
// number reads as 0). An empty text gives -1 in the オルムンド variant (ormund) and 0 otherwise.
double EqualConnectSpacing(const std::wstring& text, bool ormund);

// The text the dialog last left in its list; empty at load.
std::wstring& RememberedEqualConnectText();
void ResetEqualConnectChoice();

}  // namespace tarvo::duct
