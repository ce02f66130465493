// The pipe palette's readers of the library's files: the product file of a use, the entries of a
// route attribute table and the rows of a "|" table. The product file and the route table are
// product data a user edits: what cannot be used is said once, naming the file (and its line and
// field), and the palette goes on with the rest.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::pipe {

// The product row of a pipe use's product file (".pro"): two header lines, then
// "product|line weight|linetype|shape|drawing parameters". A field the row lacks, or that holds
// no line weight (field 2) or no whole number from 0 to 999 (field 4), is none.
struct PipeProduct {
    std::wstring code;
    std::optional<std::wstring> lineWeight;
    std::optional<std::wstring> linetype;
    std::optional<int> shapeRow;
    std::optional<std::wstring> drawingParameters;
};
// The first data row of the product file at path; nullopt when the file cannot be read or holds
// no data row. Said once, naming the file: a file missing or without a product row, a row with
// fewer than five fields or a field 2 or 4 it cannot use (with its line), a last row cut short.
std::optional<PipeProduct> ReadPipeProduct(const std::wstring& path);

// Where a route attribute table gives an ID's value: the value (the field after the first field
// equal to the ID, the rows read as one list), its row and the value's field number (from 1).
struct RouteTableEntry {
    std::wstring value;
    int line = 0;
    std::size_t field = 0;
};
// The entry of id in the route table at path; nullopt when the table cannot be read or has no
// such field.
std::optional<RouteTableEntry> FindRouteTableEntry(const std::wstring& path,
                                                   const std::wstring& id);
// Its value alone.
std::optional<std::wstring> RouteTableValue(const std::wstring& path, const std::wstring& id);
// The rows of a "|" table after skipLines lines.
std::optional<std::vector<host::StringList>> ReadTableRows(const std::wstring& path, int skipLines);

}  // namespace tarvo::pipe
