// cMaintenanceDlg: the modal dialog (template 230 "条数記号メンテナンス") in which the user puts
// the registered wire-count symbols in order, marks each shown or hidden in the pickers and
// removes symbols from the register, beside a preview of each. Only the sort-order file is
// rewritten, and only when the user saves; the drawings stay as they are.
#pragma once

#include "AddIn/WireMark/symbols/combo_list_ctrl.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/image_list.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wiremark::maintenance {
inline constexpr int kResource = 230;
inline constexpr int kRows = 373;
inline constexpr int kPreviews = 374;
inline constexpr int kUp = 322;
inline constexpr int kDown = 323;
inline constexpr int kAllState = 200;
inline constexpr int kSelectedState = 201;
inline constexpr int kRemove = 202;
inline constexpr int kApplyToAll = 203;
inline constexpr int kApplyToSelected = 204;

host::DialogTemplate MaintenanceDialogTemplate();
}  // namespace wiremark::maintenance

class cMaintenanceDlg : public host::Dialog {
public:
    explicit cMaintenanceDlg(host::Window* parent = nullptr);
    ~cMaintenanceDlg() override;

    bool OnInit() override;
    void OnAccept() override;   // 保存: the dialog stays open
    void OnDismiss() override;  // 終了, Esc and the close box
    host::LResult OnMessage(host::Message& m) override;

    CComboListCtrl& Rows() { return m_rows; }
    CListCtrlEx& Previews() { return m_previews; }

private:
    // The maintenance's steps, one per button.
    void Move(int by);
    void RemoveSelected();
    void ApplyState(int comboId, bool selectedOnly);
    bool Save();
    void PairSelection(const CListCtrlEx& from, CListCtrlEx& to);
    void RebuildPreviews();
    void SetColumnWidths(int widthPx);
    bool RowsEqualKeptState() const;
    std::vector<int> SelectedRows() const;  // first to last

    CComboListCtrl m_rows;
    CListCtrlEx m_previews;
    host::ComboBox m_allState;
    host::ComboBox m_selectedState;
    std::unique_ptr<host::ImageList> m_previewImages;
    std::vector<std::pair<std::wstring, std::wstring>> m_kept;  // (name, state flag as written)
};
