// The cast-in conduit part of the wiring palette: its table, stored in KxConfig.ini
// [環境設定] 打込配管 as a path below the standard-parts folder ("\経路部品\打込\BOX\BOX.csv").
// The stored text comes from a settings file anyone may edit, so it is taken only as a path that
// stays inside the standard-parts folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::wiring {

// The stored value as a path below partsFolder: a relative path (with or without a leading "\")
// holding no ".." element, or a full path inside partsFolder. None for a drive, a network path,
// any other full path, "..", or an empty value.
std::optional<std::wstring> CastInPathBelow(std::wstring_view partsFolder, std::wstring_view stored);
// The full path of the cast-in conduit part's table when the stored value is safe and the table
// exists; none otherwise.
std::optional<std::wstring> CastInConduitTable();
// The text stored for a chosen part's table: the table path with the standard-parts folder cut
// off its front. None when the table is not inside that folder or the text holds a line break.
std::optional<std::wstring> CastInStoredText(std::wstring_view partsFolder,
                                             std::wstring_view table);
// Stores the chosen table under 打込配管; false when it is refused (CastInStoredText) or the file
// cannot be written.
bool StoreCastInConduitTable(const std::wstring& table);

}  // namespace tarvo::wiring
