// The general build's project files: one trunk list per project in "<storage>\<name>.pr2", a
// line "trunk|size|panel|work code|line kind" per row in CP932 (unmappable characters escaped
// "\U+XXXX"), lines ending CR LF; an empty list is kept by deleting the file. The storage folder
// is key 保管場所 of section ﾌﾟﾛｼﾞｪｸﾄ管理 in KxConfig.ini.
#pragma once

#include "host/base/encoding.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wirebundle {

// One row of the trunk list: three visible columns and the hidden detail "work code|line kind".
struct TrunkRow {
    std::wstring trunk, size, panel, detail;
    friend bool operator==(const TrunkRow&, const TrunkRow&) = default;
};

// What a load or a write did: ok, or the message the trunk list shows with an error icon.
struct ProjectOutcome {
    bool ok = false;
    std::wstring error;
};

inline constexpr wchar_t kNoStorageText[] = L"ﾌﾟﾛｼﾞｪｸﾄの保管場所が不明です。";
inline constexpr wchar_t kNoProjectDataText[] = L"ﾌﾟﾛｼﾞｪｸﾄﾃﾞｰﾀが取得出来ません。";
inline constexpr wchar_t kOpenFailedText[] = L"ファイルのオープンに失敗しました。";
inline constexpr wchar_t kWriteFailedText[] = L"ファイルの書込みに失敗しました。";

// The project storage folder named by KxConfig.ini; empty when not set.
std::wstring ProjectStorageFolder(const std::wstring& configIni);

// A line split into a row: five fields at "|" (missing ones empty, text after a fifth "|"
// dropped), fields 4 and 5 joined by "|" into the detail.
TrunkRow TrunkRowOfLine(const std::wstring& line);
// The line of a row: its detail split at the first "|" (all of it field 4 without one).
std::wstring TrunkLineOfRow(const TrunkRow& row);

// Reads "<folder>\<name>.pr2" into rows (replaced only on success).
ProjectOutcome LoadTrunkProject(const std::wstring& folder, const std::wstring& name,
                                std::vector<TrunkRow>& rows);
// Writes the rows beside the project file and replaces it in one step, in the file's own
// encoding (CP932 for a new one); a failure keeps the old file whole. No rows deletes it.
ProjectOutcome WriteTrunkProject(const std::wstring& folder, const std::wstring& name,
                                 const std::vector<TrunkRow>& rows);

// The encoding a project file is rewritten in: its own when it is UTF-8 (with a mark or text
// beyond ASCII) or UTF-16; else, and for a new file, CP932, as the product's peers read it.
host::TextEncoding EncodingToKeep(const std::filesystem::path& path);

// The project file's path.
std::filesystem::path TrunkProjectPath(const std::wstring& folder, const std::wstring& name);

}  // namespace wirebundle
