// cKXMSL_MasuTxtSizeDlg: the modal dialog "桝リスト計算" (202) asking the pit-list table's text
// height, text width and line spacing. OK keeps it open with a message box while a field is
// empty or not greater than 0. Main thread only.
#pragma once

#include "AddIn/KxKXMSL/table/masu_list_block.h"
#include "AddIn/KxKXMSL/ui/custom_edit.h"

#include "host/ui/dialog.h"

namespace kxmsl::size_ids {
inline constexpr int kResource = 202;
inline constexpr int kTextHeight = 204;
inline constexpr int kTextWidth = 206;
inline constexpr int kLineSpacing = 207;
}  // namespace kxmsl::size_ids

class cKXMSL_MasuTxtSizeDlg : public host::Dialog {
public:
    explicit cKXMSL_MasuTxtSizeDlg(host::Window* parent = nullptr);
    ~cKXMSL_MasuTxtSizeDlg() override;

    // The sizes OK stored: h, w and L; the defaults until then.
    virtual kxmsl::TableSizes GetSizes() const;
    // True, storing the three values, when each field holds a value greater than 0; otherwise
    // tells the first fault in a message box and answers false.
    virtual bool ValidateSizes();

    bool OnInit() override;
    void OnAccept() override;

private:
    kxmsl::TableSizes m_sizes;
    cKXMSL_CustomEdit2 m_height;
    cKXMSL_CustomEdit2 m_width;
    cKXMSL_CustomEdit2 m_spacing;
};
