// CDetailDlg2: the modal "詳細設定" dialog (template 228) that edits the clearance between a
// route line and a size text (key クリアランス of section 配線条数 of KxConfig.ini). The caller
// reads the accepted value after OK and keeps it for the size-text placement.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace wiremark::clearance {
inline constexpr int kResource = 228;
inline constexpr int kEdit = 392;
inline constexpr int kRestore = 393;
inline constexpr wchar_t kKey[] = L"クリアランス";
}  // namespace wiremark::clearance

class CDetailDlg2 : public host::Dialog {
public:
    explicit CDetailDlg2(host::Window* parent = nullptr);
    ~CDetailDlg2() override;

    // The value accepted with OK, mm on paper.
    double Value() const { return m_value; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    std::wstring m_file;  // KxConfig.ini
    double m_value = 1.0;
};
