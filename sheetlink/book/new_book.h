// New workbooks written in one go with libxlsxwriter: one worksheet of a given name holding rows
// of texts. The file appears whole or not at all.
#pragma once

#include "host/base/status.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlink::book {

// Whether the application takes the text as a sheet name: 1 to 31 characters, none of
// ":\/?*[]", not starting or ending with an apostrophe.
bool IsAcceptedSheetName(std::wstring_view name);

// Writes the book; row i, field k goes to the cell of row i + 1, column k + 1. InvalidInput for
// a refused sheet name, WriteFailed otherwise (why says what failed); nothing is left at target
// on failure.
host::Status WriteNewBook(const std::filesystem::path& target, const std::wstring& sheetName,
                          const std::vector<std::vector<std::wstring>>& rows, std::wstring* why);

}  // namespace sheetlink::book
