// The tables the add-in reads once at load for hover tips and code texts: the four hover-tip
// lists (機器.dad, 衛生.dad, 空調.dad, 電気.dad in the menu folder) and the attribute parameter
// table (属性IDパラメータ.csv in the standard-parts folder: attribute ID, stored value, text).
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>
#include <vector>

namespace kxtool {

using TableRows = std::vector<host::StringList>;

struct HoverTables {
    std::array<TableRows, 4> tipLists;  // in the order of kHoverTipFiles
    TableRows attributeParameters;
};

inline constexpr std::array<const wchar_t*, 4> kHoverTipFiles = {L"機器.dad", L"衛生.dad",
                                                                 L"空調.dad", L"電気.dad"};

// Asks the main settings for a folder (section 環境設定): true with folder set when it answered.
using FolderQuery = bool (*)(const wchar_t* key, std::wstring& folder);

// The "|"-separated rows of a file of the folder, no line skipped; none when it cannot be read.
TableRows ReadFolderTable(const std::wstring& folder, const wchar_t* file);

// Reads the tables from the folders the query names ("|"-separated rows, no line skipped). A
// missing query, key or file leaves that table empty.
HoverTables ReadHoverTables(FolderQuery query);

// The attribute title table (属性IDタイトル.csv of the standard-parts folder, rows of ID and
// title), read now; empty without the main plug-in's settings query or its answer.
TableRows ReadTitleTable();

// The loaded add-in's tables; emptied at unload.
HoverTables& LoadedHoverTables();

}  // namespace kxtool
