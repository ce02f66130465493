// CDetailDlg of the customer build ("配線サイズ詳細", resource 206): a modeless dialog that
// builds one pattern row's wire size from the size lists of the pattern's type, preselects what
// the row's field already says, and posts the text to its owner (0x3404 on OK with the text's
// address and the row, 0x3405 on Cancel). The text belongs to the dialog; the owner copies it
// at once. Main thread only.
#pragma once

#include "kxcomn/ui/ex_combo_box.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wirebundle::size_detail_ids {
inline constexpr int kResource = 206;
inline constexpr int kWireGroup = 376;
inline constexpr int kWireSize = 378;
inline constexpr int kEarth = 380;
}  // namespace wirebundle::size_detail_ids

namespace wirebundle {

inline constexpr host::MessageId kSizeChosenMessage = 0x3404;
inline constexpr host::MessageId kSizeCancelledMessage = 0x3405;

host::DialogTemplate SizeDetailTemplate();
// "<system folder>\複数配線\幹線" (trunk) or "...\一般".
std::filesystem::path SizeListFolder(const std::wstring& systemFolder, bool trunk);

}  // namespace wirebundle

class CDetailDlg final : public host::Dialog {
public:
    // trunk: the pattern's type, choosing the lists' folder below the system folder; row: passed
    // back to the owner; fieldText: the row's size text.
    CDetailDlg(bool trunk, int row, std::wstring fieldText, const std::wstring& systemFolder,
               host::Window* owner);
    ~CDetailDlg() override;

    // Fills the lists and selects what the field's text begins with.
    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& SizeText() const { return m_sizeText; }
    // The drop-down lists, which open as wide as their longest entry.
    CExComboBox& Earths() { return m_earths; }
    CExComboBox& WireSizes() { return m_wireSizes; }
    CExComboBox& WireGroups() { return m_wireGroups; }

private:
    void FillSizesOfGroup();
    std::wstring Chosen(int control) const;

    CExComboBox m_earths;      // 380
    CExComboBox m_wireSizes;   // 378
    CExComboBox m_wireGroups;  // 376
    int m_row;
    std::wstring m_fieldText;
    std::filesystem::path m_listFolder;
    host::Window* m_owner;
    std::vector<host::StringList> m_wireRows;
    std::wstring m_sizeText;
};
