// The search bar's keyword history file.
#include "tarvo/ui/designmgr/search_history.h"

#include "tarvo/ui/designmgr/list_file.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::ui {
namespace {

// The mode field of a history line; a hand-edited line without one is a folder search.
std::wstring ModeField(const host::StringList& row)
{
    return row.size() > 1 ? row[1] : L"0";
}

}  // namespace

host::StringList SearchHistoryKeywords(const std::wstring& file)
{
    host::StringList keywords;
    if (const auto rows = ReadListRows(file))
        for (const host::StringList& row : *rows)
            if (!row.empty())
                keywords.push_back(row[0]);
    return keywords;
}

std::optional<int> SearchHistoryMode(const std::wstring& file, const std::wstring& keyword)
{
    const auto rows = ReadListRows(file);
    if (!rows)
        return std::nullopt;
    const int index = FindInListFile(file, keyword, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= rows->size())
        return std::nullopt;
    return host::WtoI(ModeField((*rows)[static_cast<std::size_t>(index)]));
}

bool AddToSearchHistory(const std::wstring& file, const std::wstring& keyword, int mode)
{
    if (FindInListFile(file, keyword, 0) >= 0)
        return false;
    const std::wstring line = host::Format(L"%s|%d", keyword.c_str(), mode);
    const auto rows = ReadListRows(file);
    if (!rows) {
        (void)AppendListLine(file, line);
        return true;
    }
    host::StringList lines{line};
    for (const host::StringList& row : *rows)
        if (!row.empty())
            lines.push_back(host::Format(L"%s|%s", row[0].c_str(), ModeField(row).c_str()));
    // Replaced whole (a temporary file renamed over it), so the old history survives a failed write.
    (void)RewriteListFile(file, lines);
    return true;
}

}  // namespace tarvo::ui
