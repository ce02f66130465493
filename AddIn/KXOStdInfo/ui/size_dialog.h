// CSizeDlg (dialog 201 サイズ設定): the size rows of one standard drawing (a symbol, up to twelve
// sizes and a unit count each, at most six rows), set up from its size workbook's layout, the
// symbol and size data file and the drawing's size table; 登録 writes the rows through the
// workbook into the information groups and redraws the size table. Modeless, one at a time; it
// deletes itself when its window goes. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/size/sheet_layout.h"
#include "AddIn/KXOStdInfo/size/size_table.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>
#include <string>
#include <vector>

namespace kxostd::size_ids {
inline constexpr int kResource = 201;
inline constexpr int kUp = 392;
inline constexpr int kDown = 393;
inline constexpr int kAddRow = 324;
inline constexpr int kDeleteRow = 325;
inline constexpr int kTextSettings = 201;
inline constexpr int kRegister = 322;
inline constexpr int kCountHeader = 323;
inline constexpr int kRows = 6;
inline constexpr int kSizes = 12;
inline constexpr int kFieldsPerRow = 15;  // 記号, 番号, ① to ⑫, 台数
}  // namespace kxostd::size_ids

namespace kxostd {

host::DialogTemplate SizeDialogTemplate();

// The check box of row r (0 to 5) and its fields: symbol, number, the twelve sizes, count.
int RowCheckId(int row);
std::array<int, size_ids::kFieldsPerRow> RowFieldIds(int row);
// The header over size field j (0 to 11).
int SizeHeaderId(int size);

inline constexpr wchar_t kNoSheetNameMessage[] = L"ｼｰﾄ名が取得出来ません.";
inline constexpr wchar_t kNoWorkbookMessage[] = L"Excelﾌｧｲﾙが見つかりません.";

}  // namespace kxostd

class CSizeDlg : public host::Dialog {
public:
    CSizeDlg(host::ObjectId sheetNoText, std::vector<host::Point3d> outline, host::Window* parent);
    ~CSizeDlg() override;

    // The open size dialog, null when none (main thread only).
    static CSizeDlg* Open();

    virtual bool CreateModeless();
    // The workbook's layout, the lists and the drawn rows; false (its message shown) when the
    // sheet number or the workbook cannot be found: the caller then destroys the dialog.
    bool InitSizeData();

    bool OnInit() override;
    void OnAccept() override;   // nothing: Enter never closes the dialog
    void OnDismiss() override;  // forgets the open dialog and closes
    void OnFinalDestroy() override;
    host::LResult OnMessage(host::Message& m) override;

    void OnRegister();
    void OnAddRow();
    void OnDeleteRow();
    void OnRowUp();
    void OnRowDown();
    void OnTextSettings();

    // The first shown row whose box is ticked; -1 for none.
    int GetCheckedRow() const;
    // Sets a field: empty clears it; a listed text (with numbers: its half-width form) is selected;
    // a number not listed is added in numeric order; any other text is typed.
    void SetFieldText(int id, const std::wstring& text, bool asNumber);
    void LayoutRows(int rows, int sizes, bool withDefaults);
    void LayoutColumns(int dataColumns);

    int Rows() const { return m_rows; }
    const kxostd::ColumnDefinition& Definition() const { return m_definition; }

private:
    host::ComboBox& Combo(int id);
    std::wstring FieldText(int id) const;
    void ReadSymbolSizeData();
    void ReadTableFromDrawing();
    void ClearRow(int row);
    void CopyRow(int from, int to);
    void TickOnly(int row);
    int ShownSizes() const;

    host::ObjectId m_sheetNoText;
    int m_rows = 1;
    std::vector<host::Point3d> m_outline;
    kxostd::ColumnDefinition m_definition;
    std::wstring m_sheetNo;
    std::wstring m_workbookPath;
    kxostd::SizeTableText m_text{350.0, 0.0, 500.0};
    kxostd::SizeTableGeometry m_geometry;
    std::array<int, 4> m_defaults{-1, -1, -1, -1};
    kxostd::ExcelSettings m_excel;
    host::Window* m_parent;
    std::array<host::ComboBox, kxostd::size_ids::kRows * kxostd::size_ids::kFieldsPerRow> m_combos;
};
