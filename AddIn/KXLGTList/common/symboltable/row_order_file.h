// LightSort.csv in the system folder: the fixture names of the electrical table's rows, one a line
// in table order, read to order the next collection and written after each placement. CP932 as
// the product's other system text files; read in whatever encoding it was written.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"

#include <optional>
#include <string>
#include <vector>

namespace symboltable {

inline constexpr wchar_t kRowOrderFileName[] = L"LightSort.csv";

// The file in the system folder; empty when the main settings file names no system folder.
std::wstring RowOrderFilePath();

// The lines of the file at path, line ends removed; nullopt when it cannot be read.
std::optional<std::vector<std::wstring>> ReadRowOrder(const std::wstring& path);
// Writes the rows' fixture names to path, creating the file when it is missing (a temporary file
// replaces it, so a failed write leaves the old one whole). False when it cannot be written.
bool WriteRowOrder(const std::wstring& path, const SymbolRowTable& rows);

// The note printed on the command line when the file cannot be opened.
std::wstring RowOrderFileNote(const std::wstring& path);

}  // namespace symboltable
