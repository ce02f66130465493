/*
 * Finds the files of wanted types in a folder and makes the texts shown for them. SearchFiles
 * tests the folder text, then the folder, then the types, and the first test that fails sets the
 * SearchEnd that SearchMessage words. Only then does Walk go down the tree, all its levels adding
 * to one result vector.
 */
#include "AddIn/KXJWTrans/app/file_search.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <cwchar>
#include <system_error>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;

// Each folder's entries by name, so the list (and the batch's order) is the same on every run
// whatever order the file system lists them in.
void Walk(const fs::path& root, const std::vector<std::wstring>& types, bool subfolders,
          std::vector<fs::path>& found)
{
    // Each level has its own error code, so a subfolder that cannot be listed ends only its own
    // listing and the search goes on.
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) {
                  return a.path().filename() < b.path().filename();
              });
    // A subfolder's files land at the subfolder's place: a.dxf, folder b, c.dxf gives a.dxf, the
    // files of b, then c.dxf.
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory(error)) {
            if (subfolders)
                Walk(entry.path(), types, subfolders, found);
        } else if (IsOfWantedType(entry.path(), types)) {
            found.push_back(entry.path());
        }
    }
}

}  // namespace

std::wstring SearchMessage(SearchEnd end)
{
    switch (end) {
    case SearchEnd::NoFolderGiven:
        return L"検索フォルダを指定して下さい。 ";
    case SearchEnd::FolderMissing:
        return L"検索フォルダが存在しません。 ";
    case SearchEnd::NoTypeWanted:
        return L"ファイルタイプを指定して下さい。 ";
    case SearchEnd::Found:
        break;
    }
    return {};
}

bool IsOfWantedType(const fs::path& file, const std::vector<std::wstring>& types)
{
    const std::wstring name = host::PathToText(file.filename());
    const std::size_t point = name.rfind(L'.');
    // "plan.v2.DXF" gives "DXF", and "plan." gives an empty extension, which matches only an empty
    // type.
    const std::wstring extension = point == std::wstring::npos ? name : name.substr(point + 1);
    return std::any_of(types.begin(), types.end(), [&](const std::wstring& type) {
        return host::EqualCaseless(extension, type);
    });
}

SearchResult SearchFiles(const std::wstring& folder, const std::vector<std::wstring>& types,
                         bool subfolders)
{
    if (folder.empty())
        return {SearchEnd::NoFolderGiven, {}};
    // Separators go one at a time and only while the text names no folder; the last character
    // stays, so root never becomes empty.
    std::wstring root = folder;
    std::error_code error;
    // A folder typed with a trailing separator is the folder before it.
    while (root.size() > 1 && !fs::is_directory(host::ToPath(root), error) &&
           (root.back() == L'\\' || root.back() == L'/'))
        root.pop_back();
    if (!fs::is_directory(host::ToPath(root), error))
        return {SearchEnd::FolderMissing, {}};
    if (types.empty())
        return {SearchEnd::NoTypeWanted, {}};
    SearchResult result;
    Walk(host::ToPath(root), types, subfolders, result.files);
    return result;
}

std::wstring SizeText(std::uintmax_t bytes)
{
    // 1023 bytes give "1 KB", 1024 give "2 KB".
    return std::to_wstring(bytes / 1024 + 1) + L" KB";
}

std::wstring ListTimeText(std::time_t at)
{
    std::tm local{};
    localtime_r(&at, &local);
    wchar_t text[32];
    // tm_year counts from 1900 and tm_mon from 0: March 2009 is 109 and 2, written as "2009/03".
    std::swprintf(text, std::size(text), L"20%.2d/%.2d/%.2d %.2d:%.2d", local.tm_year % 100,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}

}  // namespace kxjwtrans
