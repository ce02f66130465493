// CDetailDlg of the general build ("詳細設定", resource 201): a modeless dialog where the user
// picks a wiring part (division, kind, item) and builds a trunk's size text from the size lists
// of the part's kind folder. OK posts the size text and a detail text ("S501|S020" of the item's
// attribute table) to the owner and leaves the dialog shown; Cancel tells the owner and hides it.
// The customer build has a class of the same name (size_detail_dialog.h), so this one lives in a
// namespace of the general build. Main thread only.
#pragma once

#include "kxcomn/ui/j_combo_box.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wirebundle::general_detail_ids {
inline constexpr int kResource = 201;
inline constexpr int kDivision = 217;
inline constexpr int kKind = 218;
inline constexpr int kItem = 219;
inline constexpr int kWireGroup = 220;
inline constexpr int kWireSize = 221;
inline constexpr int kEarth = 222;
inline constexpr int kConduitGroup = 223;
inline constexpr int kConduitSize = 224;
inline constexpr int kFreeText = 225;
}  // namespace wirebundle::general_detail_ids

namespace wirebundle {

// OK: wParam the dialog's size text, lParam its detail text (both std::wstring*, owned by the
// dialog; the owner copies them at once). Cancel: 0, 0.
inline constexpr host::MessageId kTrunkSizeChosenMessage = 0x7E9;
inline constexpr host::MessageId kTrunkSizeCancelledMessage = 0x7EA;

host::DialogTemplate GeneralSizeDetailTemplate();

}  // namespace wirebundle

namespace wirebundle::general {

class CDetailDlg final : public host::Dialog {
public:
    explicit CDetailDlg(host::Window* owner);
    ~CDetailDlg() override;

    // Makes the three part combos and fills the cascade from the first division.
    bool OnInit() override;
    // Composes both texts and posts them; the dialog stays shown (its owner hides it).
    void OnAccept() override;
    // Tells the owner, then hides the dialog: it is kept for the next open.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& SizeText() const { return m_sizeText; }
    const std::wstring& DetailText() const { return m_detailText; }
    // The kind folder the size lists were last read from; empty before any.
    const std::wstring& ListFolder() const { return m_listFolder; }
    CJComboBox* PartCombo(int id) const;

private:
    void SelectionChanged(int control);
    void FillKinds();
    void FillItems();
    void ReloadSizeLists();
    void FillSizesOf(int groupControl, int sizeControl, const std::vector<host::StringList>& rows);
    void SendSelectionChange(int control);
    std::wstring PartText(int id) const;
    std::wstring KindFolder() const;
    std::wstring ReadDetailText() const;

    std::unique_ptr<CJComboBox> m_division, m_kind, m_item;
    std::wstring m_sizeText;
    std::wstring m_listFolder;
    std::wstring m_detailText;
    host::Window* m_owner;
    std::vector<host::StringList> m_wireRows, m_conduitRows;
};

}  // namespace wirebundle::general
