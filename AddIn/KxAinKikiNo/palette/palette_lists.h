// The lists the equipment-number palette offers, made from its tables: the work items of a
// category, the shape rows that name a drawing, the symbols of a spec table and the row a typed
// symbol stands for.
#pragma once

#include "AddIn/KxAinKikiNo/attributes/work_items.h"

#include <optional>
#include <string>
#include <vector>

namespace kikino {

// Trimmed field 3 of the S501 rows whose code begins "E" (電気) or "A" or "P" (機械), exactly.
std::vector<std::wstring> WorkItemsOf(const TableRows& attributeRows, Category category);

// The shape rows that name a drawing, whole and in file order: a row with an empty file field
// is left out, so each later row keeps its image, name and text parameters together.
TableRows ShapeRowsOf(const TableRows& shapeRows);

// Trimmed field 1 of each spec row whose field 1 is not empty.
std::vector<std::wstring> SymbolsOf(const TableRows& specRows);

// The first row of the current list whose trimmed field 1 is the trimmed text, exactly; none for
// an empty text or when no row is.
std::optional<std::vector<std::wstring>> SymbolRow(const TableRows& currentList,
                                                   const std::wstring& text);

}  // namespace kikino
