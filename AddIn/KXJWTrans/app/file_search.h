// The file list's search: the drawings of the wanted types in a folder (and its subfolders), and
// the size and time texts of the list's rows.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace kxjwtrans {

enum class SearchEnd { Found, NoFolderGiven, FolderMissing, NoTypeWanted };

struct SearchResult {
    SearchEnd end = SearchEnd::Found;
    std::vector<std::filesystem::path> files;  // each folder's entries by name
};

// The message for a search that could not run; empty for Found.
std::wstring SearchMessage(SearchEnd end);

// Whether the file's extension (the text after the last point of its name, the whole name when
// it has none) is one of types, letter case ignored.
bool IsOfWantedType(const std::filesystem::path& file, const std::vector<std::wstring>& types);

// Searches folder, given as the user typed it (a trailing "\" or "/" is allowed).
SearchResult SearchFiles(const std::wstring& folder, const std::vector<std::wstring>& types,
                         bool subfolders);

// "%d KB" of the size divided by 1024, rounded down, plus one: 0 bytes is "1 KB".
std::wstring SizeText(std::uintmax_t bytes);
// The local time as "2009/03/05 14:07".
std::wstring ListTimeText(std::time_t at);

}  // namespace kxjwtrans
