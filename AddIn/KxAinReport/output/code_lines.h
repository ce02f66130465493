// The CI-NET code table's rows and the code lines of one take-off item: the index row and the
// quantity column, and for each key of the item one line whose fields follow the key's row
// (fixed texts, attribute values, the quantity), lines of keys without a row of their own going
// to the error list.
#pragma once

#include "AddIn/KxAinReport/output/entity_keys.h"
#include "AddIn/KxAinReport/takeoff/takeoff_records.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kxreport {

// The index line (the index row's headers joined with the separator) and the 0-based field of the
// quantity among a line's fields.
struct CodeIndex {
    std::wstring line;
    int quantityField = -1;
};

// Scans the table from the top until both the index row ("インデックス") and a field naming S304
// were met; nullopt when the table ends first.
std::optional<CodeIndex> FindCodeIndex(const TableRows& table, const std::wstring& separator);

// The column definitions of the first row whose trimmed key is key: its non-empty fields after
// the key, trimmed; empty when there is no such row.
std::vector<std::wstring> CodeRowDefinitions(const TableRows& table, const std::wstring& key);

// The name a key "head&,terms" builds through the name expression, and its size output (the part
// after the head); true when there is a size output. Any other key is its own name.
bool BuildKeyName(const std::function<std::wstring(const std::wstring&)>& value,
                  const std::wstring& keyText, std::wstring& name, std::wstring& sizes);

// One name per piece of a size output: the head, the piece and its unit (the key's third field
// without quotes, else "MM"), later pieces taking the key's further fields where it has them.
std::vector<std::wstring> SizeExpansionNames(const std::wstring& keyText,
                                             const std::wstring& sizes);

// What the lines of a run are built with besides the entity and the item.
struct CodeLineSettings {
    const TableRows* ciNetCodes = nullptr;
    const TableRows* workClassCodes = nullptr;
    std::wstring separator = L"\t";
    int unit = 0;      // 0 metres, 1 millimetres
    int decimals = 1;  // 1 to 3
    bool bSize = false;
    std::function<std::wstring(const std::wstring&)> toBSize;
    // The name of a parameter code of an attribute ID (属性IDパラメータ.csv); empty when none.
    std::function<std::wstring(const std::wstring&, const std::wstring&)> parameterName;
    int conduitClass = 0;     // of the item's wiring code
    double ductSheetArea = 0; // of the item's duct key
    int kind = 0;             // the kind the entity counts as
};

// Appends the item's code lines for keys to lines and the lines of keys without a row of their
// own to errors. Stops at the first key whose row (or error row) is missing.
void CollectCodeLines(const CodeEntity& entity, const TakeOffItem& item,
                      const std::vector<std::wstring>& keys, const CodeLineSettings& settings,
                      std::vector<std::wstring>& lines, std::vector<std::wstring>& errors);

}  // namespace kxreport
