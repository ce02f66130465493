// Section drawing and parameter file paths kept inside their parts folders.
#include "tarvo/routeedit/section/part_section_paths.h"

#include "kxcomn/data/tables.h"

#include "host/base/text.h"

#include <cwctype>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Keeps file paths built from part records under the parts folder, and reads parameter ids from
// one row of a file. RelocateParameterPath rewrites a recorded path onto the current folder, while
// StaysInPartsFolder only judges a piece before it is joined; both refuse ".." steps through
// HoldsParentStep. These path tests look at the text alone and do not touch the disk.
bool HasDrive(std::wstring_view name)
{
    return name.size() >= 2 && name[1] == L':' && std::iswalpha(name[0]);
}

bool HoldsParentStep(std::wstring_view name)
{
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of(L"\\/", start);
        if (end == std::wstring_view::npos)
            end = name.size();
        // Only a whole step equal to ".." counts, so "a..b" passes and "a/../b" does not.
        if (name.substr(start, end - start) == L"..")
            return true;
        start = end + 1;
    }
    return false;
}

bool StartsWithCaseless(std::wstring_view text, std::wstring_view prefix)
{
    return text.size() >= prefix.size() &&
           host::EqualCaseless(std::wstring(text.substr(0, prefix.size())), std::wstring(prefix));
}

}  // namespace

namespace tarvo::section {

std::optional<std::wstring> RelocateParameterPath(const std::wstring& folder,
                                                  const std::wstring& path)
{
    std::wstring base = folder;
    if (!base.empty() && base.back() == L'\\')
        base.pop_back();
    std::wstring rest;
    // The backslash test keeps "P:\Parts2\a" from matching the folder "P:\Parts".
    if (!base.empty() && StartsWithCaseless(path, base) && path.size() > base.size() &&
        path[base.size()] == L'\\') {
        rest = path.substr(base.size());
    } else if (!path.empty() && path.front() == L'\\') {
        rest = path;
    } else if (HasDrive(path)) {
        const std::size_t first = path.find(L'\\');
        const std::size_t second =
            first == std::wstring::npos ? std::wstring::npos : path.find(L'\\', first + 1);
        // The drive and its first folder are dropped: "D:\Old\sub\a.txt" becomes "\sub\a.txt". A
        // file directly under the drive has no second backslash and is refused.
        if (second == std::wstring::npos)
            return std::nullopt;
        rest = path.substr(second);
    } else {
        rest = L"\\" + path;
    }
    if (rest.size() < 2 || HoldsParentStep(rest))
        return std::nullopt;
    return base + rest;
}

bool StaysInPartsFolder(const std::wstring& name)
{
    if (HasDrive(name) || HoldsParentStep(name))
        return false;
    return name.empty() || (name.front() != L'\\' && name.front() != L'/');
}

}  // namespace tarvo::section

int ReadParameterIdList(const std::wstring& path, int row, host::StringList& ids)
{
    ids.clear();
    std::vector<host::StringList*> owned;
    const int read = KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0);
    // The reader hands over new lists; they are taken into values here.
    std::vector<std::unique_ptr<host::StringList>> rows;
    // The lists are wrapped before the result is tested, so they are freed on failure too.
    for (host::StringList* list : owned)
        rows.emplace_back(list);
    if (read != 0 || row < 0 || static_cast<std::size_t>(row) >= rows.size() ||
        !rows[static_cast<std::size_t>(row)])
        return -1;
    const host::StringList& fields = *rows[static_cast<std::size_t>(row)];
    // Ids sit at every third field from index 3: "a|b|c|D1|e|f|D2" gives D1 and D2.
    for (std::size_t i = 3; i < fields.size(); i += 3)
        ids.push_back(fields[i]);
    return ids.empty() ? -1 : 0;
}
