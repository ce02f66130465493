// The work items (工事細目, attribute S501) that automatic writing can be limited to: read from
// the attribute parameter table 属性IDパラメータ.csv of the standard-parts folder, and the chosen
// codes kept in section 配線条数自動記入フィルタ of KxConfig.ini.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace wiremark {

struct WorkItem {
    std::wstring code;  // "E..."
    std::wstring name;
};

inline constexpr wchar_t kFilterSection[] = L"配線条数自動記入フィルタ";
inline constexpr wchar_t kFilterCountKey[] = L"データ数";

// The work items of the table text in file order: rows "S501|E...|name" up to a line "END" (any
// case); blank lines and lines starting with "#" or ";" skipped; fields trimmed.
std::vector<WorkItem> ParseWorkItems(std::wstring_view tableText, wchar_t separator);
// The work items of the standard-parts folder's table, cut at key 区切り記号 ("|" when empty);
// none when the table cannot be read.
std::vector<WorkItem> ReadWorkItems();

// The stored codes, keys 001 to データ数, in key order.
host::StringList ReadFilterCodes(const std::wstring& configFile);
// Writes データ数 and the codes as keys 001 onward, then empties the keys after them up to
// itemCount. False when the file cannot be written.
bool WriteFilterCodes(const std::wstring& configFile, const host::StringList& codes, int itemCount);

}  // namespace wiremark
