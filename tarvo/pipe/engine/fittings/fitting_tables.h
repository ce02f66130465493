// The settings and table reads the fitting routines share: the folders of the parts library, the
// "|" tables below them (each parsed once while its file is unchanged) and the caseless test of
// whether a table exists. Main thread only.
#pragma once

#include "host/base/text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kxcomn {
struct NumberedRow;
}

namespace tarvo::pipe {

// [環境設定] 経路部品索引, 継手 and 標準部品 of the main settings file; empty when missing.
std::wstring RoutePartsFolder();
std::wstring FittingsFolder();
std::wstring StandardPartsFolder();

// The rows of the "|" table at path, every line data (attribute tables have no comments and no
// end line); null when it cannot be read.
std::shared_ptr<const std::vector<kxcomn::NumberedRow>> ReadFittingTable(const std::wstring& path);
// The fields of the first row whose first field equals key (caseless); nullopt when none.
std::optional<host::StringList> FindTableRow(const std::wstring& path, const std::wstring& key);
// Whether a file exists at path, its letters' case aside.
bool FileExistsCaseless(const std::wstring& path);
// The file name of path without folder and extension ("\" or "/" separated).
std::wstring TableName(const std::wstring& path);

}  // namespace tarvo::pipe
