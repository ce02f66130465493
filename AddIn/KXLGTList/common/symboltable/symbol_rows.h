// The row table both tables are drawn from: one row per kind of symbol with its texts and count,
// grown as kinds are found (no fixed limit), with a hashed key so that counting many symbols stays
// linear. Shared by the collection, the dialog and the drawing.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/table_kind.h"

#include "host/db/ids.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace symboltable {

struct SymbolRow {
    int serial = 0;            // 1-based, in the order the rows were made
    std::wstring category;     // SNAM
    std::wstring fixtureName;  // SBNM; the row order file's key
    int count = 0;
    std::wstring remark;        // S315 as RemarkOf gives it
    host::ObjectId symbol{};    // the first symbol of the row
    std::wstring groupingCode;  // S001 (the electrical table only)
    std::wstring drawingPath;   // the symbol drawing worked out at collection
};

// The attributes of one symbol as the collection reads them.
struct SymbolAttributes {
    std::wstring category, fixtureName, groupingCode, remark;
};

// A remark as the table shows it: a text of one or two characters beginning with a hyphen
// ("-", "－", "-a") is no remark; longer texts and all others stay.
std::wstring RemarkOf(const std::wstring& s315);

class SymbolRowTable {
public:
    void Clear();
    // Counts one symbol: into the row of equal key (category, fixture name and, when the kind
    // groups by code, S001), else into a new row. True when a new row was made.
    // drawingPath is asked only for a new row.
    bool Add(const TableKind& kind, const SymbolAttributes& symbol, host::ObjectId entity,
             const std::function<std::wstring()>& drawingPath = {});
    int Count() const { return static_cast<int>(m_rows.size()); }
    SymbolRow& operator[](int i) { return m_rows[static_cast<std::size_t>(i)]; }
    const SymbolRow& operator[](int i) const { return m_rows[static_cast<std::size_t>(i)]; }
    std::vector<SymbolRow>& Rows() { return m_rows; }
    const std::vector<SymbolRow>& Rows() const { return m_rows; }
    // Exchanges two whole rows; false when either index is outside the rows.
    bool Swap(int a, int b);
    // Brings rows forward in the order of lines: for each line, every row from the next free
    // position on whose fixture name equals it (exactly) is swapped to that position. Rows named
    // by no line stay after them; an empty list keeps the order.
    void Reorder(const std::vector<std::wstring>& lines);

private:
    std::vector<SymbolRow> m_rows;
    std::unordered_map<std::wstring, int> m_byKey;  // valid until rows move
};

}  // namespace symboltable
