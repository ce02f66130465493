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
// exists; none otherwise. Without the key in KxConfig.ini, the main settings file's [環境設定]
// 打込配管 is taken, under the same rules.
std::optional<std::wstring> CastInConduitTable();
// The text stored for a chosen part's table: the table path with the standard-parts folder cut
// off its front. None when the table is not inside that folder or the text holds a line break.
std::optional<std::wstring> CastInStoredText(std::wstring_view partsFolder,
                                             std::wstring_view table);
// Stores the chosen table under 打込配管; false when it is refused (CastInStoredText) or the file
// cannot be written.
bool StoreCastInConduitTable(const std::wstring& table);

// The placed part's uniform scale for drawing scale s (1:s): s * k / 100, k = 1 below 30,
// 1.25 from 30 below 100, 1 from 100 below 200, 0.8 from 200 on. A scale below 1 is taken as 1.
double CastInPartScale(double drawingScale);
// The part drawing named by the table's SSNM: the table's folder, then ssnm + "-01.dxf". None
// when ssnm is empty, holds a path separator, ":" or is "..", or the table has no folder: such a
// name would read outside the part's folder.
std::optional<std::wstring> CastInPartDrawing(std::wstring_view table, std::wstring_view ssnm);

}  // namespace tarvo::wiring
