// One hive of the key store in memory, and its text file format (described in key_store.h).
#pragma once

#include "host/base/key_store.h"
#include "host/base/result.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host::detail {

struct StoredValue {
    std::wstring name;
    ValueKind kind = ValueKind::String;
    std::wstring text;         // String
    std::uint32_t number = 0;  // Dword
};

struct StoredKey {
    std::wstring path;  // as first written, components joined with "\"
    std::vector<StoredValue> values;
};

// Keys by their folded path (FoldKeyPath), so look-ups are caseless. The hive itself is the key
// with the empty path; it is stored only while it holds values.
using HiveKeys = std::map<std::wstring, StoredKey>;

std::wstring FoldKeyPath(std::wstring_view path);

// The hive in text; fileName only names the file in error messages ("CurrentUser.txt:7: ...").
Result<HiveKeys> ParseHive(std::wstring_view text, std::wstring_view fileName);
std::wstring FormatHive(const HiveKeys& keys, std::wstring_view hiveName);

}  // namespace host::detail
