// The files behind the automatic areas: the database folders under the custom folder
// ("<system folder>\区画設定\Custom"), the kind files of a database (one "<kind>.csv" per area
// kind: an optional "COLR" colour row, then one attribute a row) and its room-to-kind table
// LinkInfo.lif.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

inline constexpr int kByLayerColour = 256;

struct RoomKindFile {
    int colour = kByLayerColour;        // the COLR row's colour; 0 and no row give ByLayer
    std::vector<std::wstring> records;  // the KX_ATTR items in file order
};

// The first character of key 区切り記号 of section 環境設定 of the main settings file; "|" when
// the key is empty or missing.
wchar_t AutoAreaSeparator();
// Element 0 of an automatic area's KX_ATTR: "4", "区画設定" and "0.00", each followed by the
// separator.
std::wstring AutoAreaHeader(wchar_t separator);

// The custom folder formed with the system folder; nullopt without a system folder.
std::optional<std::wstring> AutoAreaCustomFolder();
// The database names: the sub-folders of the custom folder, sorted.
std::vector<std::wstring> AutoAreaDatabases(const std::wstring& customFolder);
// The kind names of a database: the titles of its "*.csv" files that are no folders, sorted.
std::vector<std::wstring> AutoAreaKindNames(const std::wstring& customFolder,
                                            const std::wstring& database);
std::wstring AutoAreaLinkInfoPath(const std::wstring& customFolder, const std::wstring& database);
std::wstring AutoAreaKindPath(const std::wstring& customFolder, const std::wstring& database,
                              const std::wstring& kind);

// The kind file read with "|": the colour row and the attribute records, each record the row's
// fields from the third to the third-last, trimmed on the left and each followed by separator.
// A file that cannot be read gives ByLayer and no records.
RoomKindFile ReadRoomKindFile(const std::wstring& path, wchar_t separator);

// The kind of each room name in the table at path: its text, empty when the table lacks the
// room; nullopt when the table cannot be read.
std::optional<std::vector<std::wstring>> ReadRoomKinds(const std::wstring& path,
                                                       const std::vector<std::wstring>& rooms);
// Writes the pairs to the table at path; false when nothing was written.
bool SaveRoomKinds(const std::wstring& path, const std::vector<std::wstring>& rooms,
                   const std::vector<std::wstring>& kinds);

}  // namespace kxreport
