// The two pages of the import option dialog: the duct page (219, 16 rows, two per CEQ duct use)
// and the pipe page (220, 30 rows), each a report list whose cells a drop-down edits. A click on
// an editable cell opens the drop-down with the entries the material files allow there; a pick
// with the mouse refreshes the cells of the row that follow from it.
#pragma once

#include "AddIn/KXCeq/ui/list_cell_combo.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <memory>
#include <vector>

class CListCtrlEx;

namespace kxceq {

struct OptionFilePaths;

enum class OptionPageKind { Duct = 0, Pipe = 1 };

class OptionPage : public host::Dialog {
public:
    OptionPage(OptionPageKind kind, const OptionFilePaths& paths);
    ~OptionPage() override;

    // Binds the list, makes the drop-down, the columns and the rows (from the option file in use,
    // else the material files' first choices).
    bool OnInit() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

    // The cells as they stand, row by row.
    std::vector<host::StringList> Rows() const;
    void ShowRows(const std::vector<host::StringList>& rows);
    // A click on the cell: the drop-down over it with its entries, or hidden.
    void OnCellClick(int row, int column);
    // After a pick with the mouse: the cells of the row that depend on the picked one.
    void FollowUp(int row, int column);

    CListCtrlEx& List() { return *m_list; }
    CListCtrlComboBox& Editor() { return m_editor; }

private:
    std::wstring Cell(int row, int column) const;
    std::wstring DuctFile() const;
    std::wstring PipeFile() const;

    OptionPageKind m_kind;
    const OptionFilePaths& m_paths;
    std::unique_ptr<CListCtrlEx> m_list;
    CListCtrlComboBox m_editor;
};

}  // namespace kxceq
