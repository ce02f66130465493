// The modeless table dialog (template 200, "電気シンボル表作成" or "衛生器具表作成"): the rows in a
// virtual grid the user edits and reorders, the table title, "詳細設定" for the settings and
// "表作成", which places the table. Its texts answer from the session's row table by index.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/table_kind.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/dialog.h"

#include <string>

namespace symboltable {

namespace dialog_ids {
inline constexpr int kTemplate = 200;
inline constexpr int kMakeTable = 200;
inline constexpr int kGrid = 201;
inline constexpr int kTitle = 202;
inline constexpr int kUp = 203;
inline constexpr int kDown = 204;
inline constexpr int kDetail = 205;
}  // namespace dialog_ids

host::DialogTemplate SymbolTableTemplate(const TableKind& kind);

class SymbolTableDialog final : public host::Dialog {
public:
    explicit SymbolTableDialog(const TableKind& kind);
    ~SymbolTableDialog() override;

    bool OnInit() override;
    void OnAccept() override {}  // the hidden OK button and Enter do nothing
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Shown and given the focus (the table command, a cancelled placement).
    void ShowAgain();
    // The grid shows the session's row count again (a second table command).
    void RowsChanged();
    // Moves the grid's current row up (-1) or down (+1); nothing past either end.
    void MoveCurrentRow(int step);
    // "表作成": the grid's rows back into the row table, the title, then the placement (the
    // electrical table's drag here, the sanitary table's through KX_MAKEEQP).
    void OnMakeTable();
    void OnDetail();

    CVirtualGridCtrl& Grid() { return m_grid; }
    const std::wstring& Title() const { return m_title; }

private:
    host::LResult OnGridNotify(NMVIRTUALGRID& record, host::Message& m);

    const TableKind& m_kind;
    std::wstring m_title;
    CVirtualGridCtrl m_grid;
};

}  // namespace symboltable
