#include "AddIn/WireBundle/common/files/size_lists.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

namespace wirebundle {

std::vector<host::StringList> ReadSizeRows(const std::filesystem::path& file)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(host::PathToText(file).c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return rows;
}

host::StringList SizeGroups(const std::vector<host::StringList>& rows)
{
    host::StringList groups;
    for (const host::StringList& row : rows)
        if (!row.empty() && (groups.empty() || groups.back() != row[0]))
            groups.push_back(row[0]);
    return groups;
}

host::StringList SizesOfGroup(const std::vector<host::StringList>& rows, const std::wstring& group)
{
    host::StringList sizes;
    for (const host::StringList& row : rows)
        if (row.size() >= 2 && row[0] == group)
            sizes.push_back(row[1]);
    return sizes;
}

std::wstring GeneralSizeText(const std::wstring& wireGroup, const std::wstring& wireSize,
                             const std::wstring& earth, const std::wstring& conduitGroup,
                             const std::wstring& conduitSize, const std::wstring& freeText)
{
    std::wstring text = wireGroup + wireSize;
    if (!earth.empty()) {
        text += L' ';
        if (earth != L"-")
            text += earth;
    }
    if (conduitGroup != L"-" && (!conduitGroup.empty() || !conduitSize.empty()))
        text += L"(" + conduitGroup + conduitSize + L")";
    if (!freeText.empty())
        text += L"x" + freeText;
    return host::TrimRight(text, L" ");
}

std::wstring CustomerSizeText(const std::wstring& wireGroup, const std::wstring& wireSize,
                              const std::wstring& earth)
{
    std::wstring text = wireGroup + wireSize;
    if (!earth.empty() && earth != L"-")
        text += L" " + earth;
    return text;
}

std::optional<std::size_t> LongestPrefixEntry(const host::StringList& entries,
                                              std::wstring_view text)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].empty() && text.starts_with(entries[i]) &&
            (!best || entries[i].size() > entries[*best].size()))
            best = i;
    return best;
}

SizeSelection MatchSizeText(const std::wstring& text, const std::vector<host::StringList>& wireRows,
                            const host::StringList& earths)
{
    SizeSelection selection;
    if (text.empty())
        return selection;
    const host::StringList groups = SizeGroups(wireRows);
    selection.group = LongestPrefixEntry(groups, text);
    if (!selection.group)
        return selection;
    const std::wstring rest = host::TrimLeft(text.substr(groups[*selection.group].size()), L" ");
    if (rest.empty())
        return selection;
    const host::StringList sizes = SizesOfGroup(wireRows, groups[*selection.group]);
    selection.size = LongestPrefixEntry(sizes, rest);
    if (!selection.size)
        return selection;
    const std::wstring second = host::TrimLeft(rest.substr(sizes[*selection.size].size()), L" ");
    if (!second.empty())
        selection.earth = LongestPrefixEntry(earths, second);
    return selection;
}

bool ProjectNameValid(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/") == std::wstring::npos;
}

}  // namespace wirebundle
