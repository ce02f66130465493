// CArgNozzleDlg: the nozzle list of KX_ARG_NOZZLE ("ノズル一括配置"), shown in a palette. The
// user types the equipment number and one row per nozzle, edits the cells in place (edit boxes
// with number checks, drop-down lists from the parts library, the project and a fixed set), adds
// and deletes rows, and "配置" hands the checked rows over to ARRANGE_NOZZLE. "ｷｬﾝｾﾙ" only hides
// the palette; the list keeps its rows.
#pragma once

#include "AddIn/KxArgNozzle/dialog/nozzle_checks.h"
#include "AddIn/KxArgNozzle/ui/nozzle_list_ctrl.h"

#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace kxnozzle::dlg {

inline constexpr int kTemplateId = 203;
inline constexpr int kEquipmentNumber = 215;
inline constexpr int kRows = 216;
inline constexpr int kAddRow = 217;
inline constexpr int kDeleteRows = 218;
inline constexpr int kPlace = 2;
inline constexpr int kHide = 219;

host::DialogTemplate ArgNozzleTemplate();

}  // namespace kxnozzle::dlg

class CArgNozzleDlg : public host::Dialog {
public:
    CArgNozzleDlg();
    ~CArgNozzleDlg() override;

    // Columns, the initial empty rows, then the last values and a pending nozzle request.
    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    CEditListCtrlEx& List() { return m_list; }
    std::wstring EquipmentNumber() const;

    // The editor of the column over the cell of the row: an edit box or a drop-down list of the
    // column's items. Nothing for no row or column, a row that cannot be shown, or a column
    // narrower than 5 pixels. The editor window, null when none opened.
    host::WindowHandle OpenEditor(int row, int column);
    // The buttons' work.
    void AddRow();
    void DeleteSelectedRows();
    void Place();
    void HidePalette();

private:
    void SetUpList();
    void InsertRow(int at, const kxnozzle::NozzleCells& cells);
    void InsertLastValues();
    kxnozzle::NozzleCells RowCells(int row) const;
    // The column whose span holds the cursor's x within the row; -1 when none.
    int ColumnUnderCursor(int row) const;
    void Warn(const std::wstring& text) const;

    CEditListCtrlEx m_list;
};
