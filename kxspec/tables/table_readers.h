// The shared readers of the spec information tables: the size list, the material list, the
// attribute defaults, the table definitions and the attribute value lists. None changes a file;
// rows with the wrong number of fields are skipped.
#pragma once

#include "kxspec/tables/spec_records.h"

#include <string>
#include <vector>

// Each returns false, with the list emptied, when the file cannot be read or has no lines.
bool SpecTable_ReadFromTo(const std::wstring& path, std::vector<FromToEntry>& entries);
// The first three fields of every row with at least three (AttrDef.csv: ID, category, defaults).
bool SpecTable_ReadTriples(const std::wstring& path, std::vector<host::StringList>& rows);
bool SpecTable_ReadMaterials(const std::wstring& path, std::vector<MaterialRecord>& records);
// The most rows and columns a spec grid holds: a definition of more is not a spec table (a
// damaged file), and its reader stops once the sum passes the limit.
inline constexpr int kSpecGridMaxRows = 1000;
inline constexpr int kSpecGridMaxColumns = 200;

// headerColumns (H) and rows (R, the sum of the row counts) start at 0. Each row group gets the
// records of its category from materials. Reading stops after the group that takes R past
// kSpecGridMaxRows.
bool SpecTable_ReadRowDefs(const std::wstring& path, std::vector<SpecRowDef>& groups,
                           int& headerColumns, int& rows,
                           const std::vector<MaterialRecord>& materials);
// headerRows (V) and columns (C, the sum of the spans) start at 0. Reading stops after the group
// that takes C past kSpecGridMaxColumns.
bool SpecTable_ReadColumnDefs(const std::wstring& path, std::vector<SpecColumnDef>& groups,
                              int& headerRows, int& columns);
// The codes of the first row of material in an attribute value list (exactly 2 fields).
bool SpecTable_ReadValueList(const std::wstring& path, const std::wstring& material,
                             std::wstring& foundMaterial, host::StringList& codes);

namespace kxspec {

// One Material.csv line's fields as a record; false for a line of 2 fields or fewer.
bool MaterialFromFields(const host::StringList& fields, MaterialRecord& record);

}  // namespace kxspec
