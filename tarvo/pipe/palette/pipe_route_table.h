// The pipe palette's readers of the library's files: the product file of a use, the values of a
// route attribute table and the rows of a "|" table. Missing or unreadable files give nothing.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::pipe {

// The first data row of a product file (".pro"), after its two header lines.
std::optional<host::StringList> ReadProductRow(const std::wstring& path);
// The value after the first field equal to id in a route attribute table, the rows read as one
// list; nullopt when the table cannot be read or has no such field.
std::optional<std::wstring> RouteTableValue(const std::wstring& path, const std::wstring& id);
// The rows of a "|" table after skipLines lines.
std::optional<std::vector<host::StringList>> ReadTableRows(const std::wstring& path, int skipLines);

}  // namespace tarvo::pipe
