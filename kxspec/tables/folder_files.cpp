/*
 * Lists the files of a folder, matches table definition files by their names, and builds relative
 * folder paths. Pairing and the search for missing partners both tell a row definition by "Row" in
 * the name behind the last backslash. Pairing then goes purely by position, so the order of the
 * list passed in decides which files belong together.
 */
#include "kxspec/tables/folder_files.h"

#include "host/base/paths.h"

#include <algorithm>

namespace kxspec {

namespace {

// Names are appended straight to the result, so it has to end in a separator; one already there,
// of either kind, is not doubled.
std::wstring ListingFolder(std::wstring folder)
{
    if (folder.empty() || (folder.back() != L'\\' && folder.back() != L'/'))
        folder += L'\\';
    return folder;
}

std::wstring NameAfterLastSeparator(const std::wstring& path)
{
    const auto at = path.find_last_of(L"\\");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

// "C:" (any case kept as typed) or empty for a path without a drive.
std::wstring DriveOf(const std::wstring& path)
{
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : std::wstring();
}

// Dropping "." makes "a\.\b" and "a\b" compare as equal; ".." parts are kept and not resolved.
host::StringList PathParts(const std::wstring& path)
{
    host::StringList parts;
    for (std::wstring& part : host::Split(path, L"\\", false))
        if (part != L".")
            parts.push_back(std::move(part));
    return parts;
}

}  // namespace

std::vector<std::pair<std::wstring, std::wstring>> PairTableDefinitions(
    const host::StringList& odrFiles)
{
    host::StringList rows, columns;
    // Only the name is searched, so a "Row" in a folder's name does not turn its files into row
    // definitions.
    for (const std::wstring& file : odrFiles)
        (NameAfterLastSeparator(file).find(L"Row") != std::wstring::npos ? rows : columns)
            .push_back(file);
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    if (rows.empty() || rows.size() != columns.size())
        return pairs;
    for (std::size_t i = 0; i < rows.size(); ++i)
        pairs.emplace_back(rows[i], columns[i]);
    return pairs;
}

host::StringList MissingTableDefinitions(const host::StringList& odrFiles)
{
    host::StringList names;
    for (const std::wstring& file : odrFiles)
        names.push_back(NameAfterLastSeparator(file));
    const auto listed = [&names](const std::wstring& name) {
        return std::any_of(names.begin(), names.end(), [&name](const std::wstring& other) {
            return host::CompareCaseless(other, name) == 0;
        });
    };
    host::StringList missing;
    for (const std::wstring& name : names) {
        // Derives the partner's name: the first "Row" is taken out, or else "Row" goes in before
        // the last dot, so "Tee.v2.odr" asks for "Tee.v2Row.odr". "Row" is matched with its case,
        // but the partner is then looked up without regard to case.
        std::wstring partner = name;
        if (const std::size_t row = partner.find(L"Row"); row != std::wstring::npos)
            partner.erase(row, 3);
        else if (const std::size_t dot = partner.rfind(L'.'); dot != std::wstring::npos)
            partner.insert(dot, L"Row");
        else
            partner += L"Row";
        if (!listed(partner))
            missing.push_back(partner);
    }
    return missing;
}

}  // namespace kxspec

void SpecTable_SortNoCase(host::StringList& list)
{
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // The test must stay strictly greater: exchanging names that compare equal would
            // repeat in each pass and the loop would not end.
            if (host::CompareCaseless(list[i - 1], list[i]) > 0) {
                std::swap(list[i - 1], list[i]);
                swapped = true;
            }
        }
    }
}

void SpecTable_ListFiles(const std::wstring& folder, const std::wstring& extension,
                         host::StringList& paths)
{
    paths.clear();
    const std::wstring base = kxspec::ListingFolder(folder);
    const std::wstring pattern = L"*." + (extension.empty() ? std::wstring(L"*") : extension);
    for (const std::wstring& name : host::ListFiles(host::PathArg(base), pattern))
        if (name != L"." && name != L"..")
            paths.push_back(base + name);
    SpecTable_SortNoCase(paths);
}

// Compares the folders part by part, goes up once for each part left of from, then down the parts
// left of to. From "C:\a\b" to "C:\a\c\d" one part is common, which gives "..\c\d". path must be a
// different string from both inputs, as it is emptied before they are copied.
bool SpecTable_RelativeFolder(const std::wstring& from, const std::wstring& to,
                              std::wstring& path)
{
    path.clear();
    std::wstring fromText = from, toText = to;
    std::replace(fromText.begin(), fromText.end(), L'/', L'\\');
    std::replace(toText.begin(), toText.end(), L'/', L'\\');
    // Two paths without a drive count as being on the same one.
    if (!host::EqualCaseless(kxspec::DriveOf(fromText), kxspec::DriveOf(toText)))
        return false;
    const host::StringList a = kxspec::PathParts(fromText.substr(kxspec::DriveOf(fromText).size()));
    const host::StringList b = kxspec::PathParts(toText.substr(kxspec::DriveOf(toText).size()));
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && host::EqualCaseless(a[common], b[common]))
        ++common;
    // A drive root has no parts and is let through: "C:\" to "C:\x" gives ".\x".
    if (common == 0 && !a.empty() && !b.empty())
        return false;  // no shared root: no relative path
    std::wstring result;
    // Nothing to go up: equal folders give "." and a folder below gives ".\" and the rest.
    if (common == a.size())
        result = L".";
    for (std::size_t i = common; i < a.size(); ++i)
        result += result.empty() ? L".." : L"\\..";
    for (std::size_t i = common; i < b.size(); ++i)
        result += L"\\" + b[i];
    path = result;
    return true;
}
