// Files below the folders the main settings file names (section 環境設定), found through
// Tarvo.arx's settings query at each call.
#pragma once

#include <initializer_list>
#include <string>

namespace kxmsl {

// The folder of key (環境設定) with each part appended, a "\" before each where the text does
// not end with one; empty when Tarvo.arx does not answer.
std::wstring FileBelowSettingsFolder(const wchar_t* key,
                                     std::initializer_list<const wchar_t*> parts);

}  // namespace kxmsl
