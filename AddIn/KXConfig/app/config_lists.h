// The lists the settings page offers: the boundary sizes and the separators, each a plain text
// file of the project-definition folder, one entry a line. Missing files give empty lists.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kxconfig {

inline constexpr wchar_t kSizeListFile[] = L"口径一覧データ.dat";
inline constexpr wchar_t kSeparatorListFile[] = L"区切り文字一覧データ.dat";

// The main settings file's [ﾌﾟﾛｼﾞｪｸﾄ管理] 定義ﾃﾞｰﾀ, else its system folder followed by
// "\プロジェクト定義データ"; empty when neither is set.
std::wstring ProjectDefinitionFolder(const std::wstring& mainFile);

// The entries of a list file: every line that is not empty and does not begin with "#",
// unchanged but for "\U+XXXX", which stands for that character. Empty for a missing file.
std::vector<std::wstring> ReadListFile(const std::wstring& path);

// A valid boundary size: digits only, not beginning with "0" unless it is "0".
bool IsValidSize(const std::wstring& text);

}  // namespace kxconfig
