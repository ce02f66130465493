// CQuickFind: the quick-find dialog (template 218 "ｸｲｯｸ選択"). It lists a sample's candidate
// conditions (FindRows) with check boxes in the cell-typed list; the operator cell chooses among
// "＝", "≠", "＞", "＜", a value cell from the colour on is edited in place (a coded attribute
// chooses among its display texts), the area's value is fixed. "検索" appends a record for each
// ticked row; cancel appends nothing.
#pragma once

#include "AddIn/KXToolAddIn/controls/ex_list_ctrl.h"
#include "AddIn/KXToolAddIn/quickfind/find_rows.h"

#include "host/ui/dialog.h"

#include <vector>

namespace kxtool {

inline constexpr int kQuickFindDialogId = 218;
inline constexpr int kQuickFindListId = 208;

// The list's columns; the ID and type columns are hidden.
enum QuickFindColumn { kFindTitle, kFindValue, kFindOp, kFindId, kFindType };

}  // namespace kxtool

class CQuickFind : public host::Dialog {
public:
    // conditions receives the records on "検索"; both tables outlive the dialog.
    CQuickFind(std::vector<kxtool::FindRow> rows, const kxtool::TableRows& parameters,
               std::vector<kxtool::FindCondition>& conditions, host::Window* parent = nullptr);
    ~CQuickFind() override;

    CExListCtrl& List() { return m_list; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void DefineCell(int row, int column);

    std::vector<kxtool::FindRow> m_rows;
    const kxtool::TableRows& m_parameters;
    std::vector<kxtool::FindCondition>& m_conditions;
    CExListCtrl m_list;
};
