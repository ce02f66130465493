// The folders and tables the exchange reads, from section 環境設定 of the main settings file. A
// missing key gives an empty folder part, so the file name that follows stands alone (relative
// to the current folder).
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace kxceq {

// Key ｼｽﾃﾑ: the system folder, holding "KXCeq\" and "材質\".
std::wstring SystemFolder();
// Key 標準部品: the standard-parts folder, holding "経路\".
std::wstring StandardPartsFolder();
// The system folder followed by "\KXCeq\" and name: "<system>\KXCeq\<name>" ("KXCeq\<name>"
// without the key).
std::wstring ExchangeTablePath(std::wstring_view name);
// Key name of section 環境設定; empty when missing.
std::wstring EnvironmentValue(const wchar_t* key);

// Field number of fields (from 0), or the empty text past the end: rows from other systems may be
// short, and a missing field reads as empty.
const std::wstring& FieldOrEmpty(const host::StringList& fields, std::size_t number);

}  // namespace kxceq
