// The layers whose entities every exported drawing loses: read from the add-in's settings file,
// or the built-in list of the suite's work layers when the setting is empty.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kxjwtrans {

inline constexpr wchar_t kBuiltInPurgeLayers[] =
    L"_KX_SIZECHECK;_KX_CONNECT;_KX_EQUIPORG;_KX_HIDE;_KX_LENGTH;_KX_RECOVER;_KX_SNAP;"
    L"_KX_SUBHIDE;_KX_TEMP;_KX_VERT";

// Cuts text at every ";": trailing blanks go from the whole text and from each name, leading
// ones stay; empty names stay too (they match no layer).
std::vector<std::wstring> SplitPurgeLayers(std::wstring_view text);

// The list of "PURGELAYER" in settingsFile; the built-in list when it is missing or empty.
std::vector<std::wstring> ReadPurgeLayers(const std::filesystem::path& settingsFile);

}  // namespace kxjwtrans
