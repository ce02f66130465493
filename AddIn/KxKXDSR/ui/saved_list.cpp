/*
 * Names the file of a project's saved list and converts between its text and list rows, leaving
 * the reading and writing of the file to its callers. SavedListText joins the cells of each row
 * and SplitSavedLine takes one line apart again.
 */
#include "AddIn/KxKXDSR/ui/saved_list.h"

#include "host/base/paths.h"

namespace kxdsr {

namespace {

constexpr int kCells = 4;

bool IsFileNameText(std::wstring_view name)
{
    // The search finds ".." anywhere, so "a..b" is refused too, while "A.1" passes.
    if (name.empty() || name == L"." || name.find(L"..") != std::wstring_view::npos)
        return false;
    for (wchar_t c : name)
        if (c < 0x20 || std::wstring_view(L"\\/<>:\"|?*").find(c) != std::wstring_view::npos)
            return false;
    return true;
}

}  // namespace

std::optional<std::filesystem::path> SavedListPath(const std::wstring& storeFolder,
                                                   const std::wstring& project)
{
    // The project name comes from drawing data: it names a file of the store folder, nothing else.
    if (storeFolder.empty() || !IsFileNameText(project))
        return std::nullopt;
    return host::NormalizePath(storeFolder) / host::ToPath(project + L".pr1");
}

host::StringList SplitSavedLine(std::wstring_view line)
{
    host::StringList cells;
    std::wstring_view rest = line;
    // "A|B|C|D" gives its four parts. "A|B" gives A, B, B, B, because rest is not shortened once
    // no bar is left. Text after a fourth bar is dropped.
    for (int k = 0; k < kCells; ++k) {
        const std::size_t bar = rest.find(L'|');
        if (bar == std::wstring_view::npos) {
            cells.emplace_back(rest);
            continue;
        }
        cells.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    return cells;
}

std::wstring SavedListText(const std::vector<host::StringList>& rows)
{
    std::wstring text;
    for (const host::StringList& row : rows)
        text += host::Join(row, L"|") + L"\r\n";
    return text;
}

}  // namespace kxdsr
