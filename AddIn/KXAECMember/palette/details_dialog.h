// CSetradiusDlg: the modal details dialog "詳細設定" of the steel-member palette's button 詳: the
// grating thickness and the bent round bar's radius and length, written into section 鋼材作図 of
// KxConfig.ini as "%.2f" texts. Main thread only.
#pragma once

#include "AddIn/KXAECMember/state/member_state.h"

#include "host/ui/dialog.h"

#include <string>

namespace aecmember::details_ids {
inline constexpr int kResource = 105;
inline constexpr int kThickness = 122;
inline constexpr int kRadius = 123;
inline constexpr int kLength = 124;
}  // namespace aecmember::details_ids

class CSetradiusDlg final : public host::Dialog {
public:
    CSetradiusDlg(host::Window* parent, const aecmember::DrawingSettings& shown,
                  std::wstring configFile);
    ~CSetradiusDlg() override;

    bool OnInit() override;
    // A value below 0.005 keeps the dialog open with the message; otherwise the three values are
    // written, and a write that fails is told once and ends the dialog as cancelled.
    void OnAccept() override;

private:
    aecmember::DrawingSettings m_shown;
    std::wstring m_configFile;
};

namespace aecmember {

inline constexpr wchar_t kNotPositiveMessage[] = L"\n０より大きい数を入力してください。";
inline constexpr wchar_t kWriteFailedMessage[] = L"\niniファイルの書き込みに失敗しました。";

// The palette's button 詳: runs the dialog; after OK the three values are read again from the
// settings file and a running bent-bar drag ends at its next update.
void AecMember_EditDetails(host::Window* parent);

}  // namespace aecmember
