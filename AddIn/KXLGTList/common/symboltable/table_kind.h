// What sets the electrical-symbol table and the sanitary-fixture table apart: their settings
// section and defaults, which equipment they count, how rows are grouped, the symbol column, the
// row order file and their texts. Both add-ins run the same code over one of these records.
#pragma once

#include <string>

namespace symboltable {

struct TableKind {
    const wchar_t* section;  // of KxConfig.ini
    const wchar_t* lineSpacingDefault;
    bool symbolColumn;               // a first column with the symbol's picture
    bool groupByCode;                // S001 is part of the row key
    bool rowOrderFile;               // LightSort.csv orders the rows and is written back
    bool freezesScaleLayers;         // layers "6", "11", "12", "13" frozen after drawing
    const wchar_t* noSymbolMessage;  // nothing of the kind in the drawing
    const wchar_t* selectMessage;    // selected, none of the kind
    const wchar_t* caption;          // the table dialog's caption
    const wchar_t* title;            // the table title the dialog starts with
    const wchar_t* referenceLayer;   // empty: the frame layer KXTABLE_LAYER
    // Whether an entity of route kind 0 with this S502 belongs to the table.
    bool (*counts)(const std::wstring& equipmentClass);
};

const TableKind& ElectricalTable();
const TableKind& SanitaryTable();

// The layer of symbol pictures and of the electrical table's reference.
inline constexpr wchar_t kSymbolLayer[] = L"_KX_作表シンボル";

}  // namespace symboltable
