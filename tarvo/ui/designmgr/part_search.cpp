// The design manager's part and folder search.
#include "tarvo/ui/designmgr/part_search.h"

#include "tarvo/ui/designmgr/folder_order.h"
#include "tarvo/ui/designmgr/list_file.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace tarvo::ui {
namespace {

constexpr wchar_t kSearchResultsName[] = L"\\検索結果";
constexpr wchar_t kHistoryName[] = L"\\検索結果\\履歴.csv";
constexpr wchar_t kProgressMark[] = L"■";
constexpr int kMostProgressMarks = 6;


std::wstring TrimmedSystemFolder()
{
    std::wstring system = kxcomn::ReadSystemFolder();
    while (!system.empty() && (system.back() == L'\\' || system.back() == L'/'))
        system.pop_back();
    return system;
}

// The directory part of a found path without its drive: what tells two finds of one folder.
std::wstring DirectoryWithoutDrive(const std::wstring& path)
{
    const std::size_t end = path.find_last_of(L"\\/");
    std::wstring folder = end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
    if (folder.size() >= 2 && folder[1] == L':')
        folder.erase(0, 2);
    return folder;
}

bool IsPartNameSearch(const FinderOptions& options)
{
    return (options.flags & kAttributeFilterFlag) != 0 &&
           (options.attributeMask & kArchiveAttribute) != 0 &&
           (options.attributeMask & kFolderAttribute) == 0;
}

// Whether the table names a part: it reads as a table and its SSNM is not empty.
bool NamesAPart(const std::wstring& table)
{
    auto rows = kxcomn::ReadTable(table, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return false;
    host::StringList fields;
    for (host::StringList& row : *rows)
        for (std::wstring& field : row)
            fields.push_back(std::move(field));
    const CAttributeData attributes;
    return !attributes.GetValueAtt(&fields, L"SSNM").empty();
}

}  // namespace

PartSearchHost::~PartSearchHost() = default;

std::wstring SearchHistoryFile()
{
    const std::wstring system = TrimmedSystemFolder();
    return system.empty() ? std::wstring() : system + kHistoryName;
}

std::wstring SearchResultsFolder()
{
    const std::wstring system = TrimmedSystemFolder();
    return system.empty() ? std::wstring() : system + kSearchResultsName;
}

std::wstring SearchResultsListFile()
{
    const std::wstring folder = SearchResultsFolder();
    return folder.empty() ? std::wstring() : folder + kPartsListFileName;
}

std::optional<std::wstring> ConvertWidth(std::wstring_view text, bool fullWidth)
{
    return fullWidth ? host::ToFullWidth(text) : host::ToHalfWidth(text);
}

std::wstring SearchMask(const std::wstring& keyword, int mode)
{
    const wchar_t* one = mode == kPartNameSearch ? L"*%s*.csv" : L"*%s*";
    const wchar_t* two = mode == kPartNameSearch ? L"*%s*.csv;*%s*.csv" : L"*%s*;*%s*";
    const auto half = ConvertWidth(keyword, false);
    const auto full = ConvertWidth(keyword, true);
    if (!half || !full)
        return host::Format(one, keyword.c_str());
    if (host::EqualCaseless(*half, *full))
        return host::Format(one, half->c_str());
    return host::Format(two, half->c_str(), full->c_str());
}

void SearchProgress(CFileFinder&, FinderEvent event, void* user, FinderOptions& options)
{
    auto* host = static_cast<PartSearchHost*>(user);
    if (host == nullptr)
        return;
    int& count = host->ProgressCount();
    std::wstring marks;
    for (int i = 0; i < count; ++i)
        marks += kProgressMark;
    host->ShowSearchText(marks);
    count = count < kMostProgressMarks ? count + 1 : 0;
    if (event == FinderEvent::EntryPassed && IsPartNameSearch(options) &&
        !NamesAPart(options.currentEntry))
        options.take = 0;
}

std::wstring PathBelowPartsFolder(const std::wstring& path, const std::wstring& partsFolder)
{
    std::wstring folder = partsFolder;
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    if (folder.empty() || path.size() <= folder.size())
        return path;
    const auto same = [](wchar_t a, wchar_t b) {
        const auto fold = [](wchar_t c) { return c == L'/' ? L'\\' : c; };
        return host::EqualCaseless(std::wstring(1, fold(a)), std::wstring(1, fold(b)));
    };
    for (std::size_t i = 0; i < folder.size(); ++i)
        if (!same(path[i], folder[i]))
            return path;
    if (path[folder.size()] != L'\\' && path[folder.size()] != L'/')
        return path;
    return path.substr(folder.size());
}

void RunPartSearch(const PartSearchRequest& request, PartSearchHost& host,
                   std::vector<std::wstring>& results)
{
    if (request.root.empty() || request.keyword.empty())
        return;
    const bool partNames = request.mode == kPartNameSearch;
    CFileFinder finder;
    finder.SetCallback(&SearchProgress, &host);
    FinderOptions options;
    options.baseFolder = request.root;
    options.subFolders = 1;
    options.flags = kAttributeFilterFlag;
    options.attributeMask = partNames ? kArchiveAttribute : kFolderAttribute;
    options.masks = SearchMask(request.keyword, request.mode);
    (void)finder.FindFiles(options);
    for (int i = 0; i < finder.GetFileCount(); ++i) {
        const std::wstring path = finder.GetFilePath(i);
        if (!IsPathVisible(path))
            continue;
        if (partNames) {
            const std::wstring below = PathBelowPartsFolder(path, request.partsFolder);
            if (FindInListFile(request.listFile, below, 0) < 0)
                (void)AppendListLine(request.listFile, below);
            continue;
        }
        if (!results.empty() &&
            host::EqualCaseless(DirectoryWithoutDrive(results.back()), DirectoryWithoutDrive(path)))
            continue;
        results.push_back(path);
    }
}

}  // namespace tarvo::ui
