// CAinKikiNo: the equipment-number palette (dialog 200 "機器番号設定"), where the user prepares one
// number: category, work item, symbol, number, spec and the shape of the number symbol; and the
// plug-in-wide state beside it (the one palette, the busy mark, the dragged shape, the tables and
// the current symbol list). Main thread only.
#pragma once

#include "AddIn/KxAinKikiNo/palette/palette_tables.h"
#include "kxcomn/ui/icon_combo_box.h"

#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kikino {

namespace palette_ids {
inline constexpr int kResource = 200;
inline constexpr int kWorkItem = 200;
inline constexpr int kSymbol = 201;
inline constexpr int kSpec = 204;
inline constexpr int kListImport = 205;
inline constexpr int kPlaceSymbol = 206;
inline constexpr int kReadItem = 207;
inline constexpr int kWriteItem = 208;
inline constexpr int kNumber = 214;
inline constexpr int kShape = 216;
inline constexpr int kElectrical = 217;
inline constexpr int kMechanical = 218;
}  // namespace palette_ids

struct ShownNumber;

class CAinKikiNo final : public host::Dialog {
public:
    CAinKikiNo();
    ~CAinKikiNo() override;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    // Enter keeps the palette.
    void OnAccept() override;
    // Esc and the close box: ignored while a command of the add-in works, else the palette goes.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    void FillWorkItems(int category);
    void FillSymbolList(int category);
    void SelectSymbol(const std::wstring& text);
    // Selects the first item whose text is exactly text; false when none is.
    static bool SelectExactItem(host::WindowHandle combo, const std::wstring& text);
    // An item's values shown: category switch, work item, symbol, number and spec.
    void ShowNumber(const ShownNumber& shown);
    // The imported rows appended to the current list, their symbols to the symbol combo.
    void AppendImportedRows(const TableRows& rows);

    // The selected shape's index in the shape rows; none when no shape is selected.
    std::optional<int> SelectedShape() const;
    // The selected work item's text; empty when none is selected.
    std::wstring SelectedWorkItem() const;

    int m_category = -1;  // 0 電気, 1 機械
    std::wstring m_spec;
    std::wstring m_symbol;
    std::wstring m_number;

private:
    void MakeShapeList();
    void OnCategoryChange();

    CIconComboBox m_shapeList;
    std::vector<host::IconHandle> m_icons;  // the shapes' icons, lent to the shape list
};

host::DialogTemplate KikiNoPaletteTemplate();

// The plug-in-wide state of the palette.
struct KikiNoState {
    std::unique_ptr<CAinKikiNo> palette;
    bool busy = false;      // a command of the add-in works: the palette does not close
    int draggedShape = -1;  // the shape the dragged symbol was made from
    PaletteTables tables;
    TableRows currentList;  // the category's spec rows, then the imported rows

    static KikiNoState& Get();
};

// The palette while its window exists; null otherwise.
CAinKikiNo* KikiNoPalette();
// Opens the palette, or gives it the focus; shows it and makes it the current tool window. False
// when it cannot be made.
bool ShowKikiNoPalette();
// Destroys the palette and forgets the tables (the add-in's unload).
void DestroyKikiNoPalette();

// Sets the busy mark for its life.
class BusyMark {
public:
    BusyMark() { KikiNoState::Get().busy = true; }
    ~BusyMark() { KikiNoState::Get().busy = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
};

}  // namespace kikino
