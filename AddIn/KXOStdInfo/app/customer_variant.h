// The customer variant the add-in is made for: it loads only when key CUSTOMNAME of section
// CUSTOM of the main settings file is exactly "オルムンド".
#pragma once

#include <string>

namespace kxostd {

inline constexpr wchar_t kCustomerName[] = L"オルムンド";

// Reads the key afresh; false for a missing file, a missing key or any other name.
bool IsCustomerVariant(const std::wstring& mainSettingsFile);

}  // namespace kxostd
