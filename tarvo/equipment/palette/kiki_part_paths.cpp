// Part drawing paths and the route-end symbol prefix.
#include "tarvo/equipment/palette/kiki_part_paths.h"

#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_values.h"

#include "host/base/text.h"

namespace {

// Takes part drawing paths apart and compares folders purely by their text. SplitPartFilePath cuts
// a path into table, view suffix and folder, and gets the folder for the link from
// RelativePartFolder, which brings both the folder and the standard-parts setting into normalised
// form before comparing them. StaysBelowFolder is a separate check on a single name. The symbol
// prefix goes another way: from the current part's drawing to its table, from there to a family
// number, and with that into this array. Outputs that a path or table does not determine keep the
// caller's value.
constexpr const wchar_t* kEndSymbolPrefixes[] = {L"RBRD", L"RBL9", L"RBL4", L"RBT9",
                                                 L"RBC",  L"RBT4", L"RBC"};

bool EndsWithCaseless(const std::wstring& text, std::wstring_view end)
{
    // The size is tested first, since the unsigned subtraction would wrap for a text shorter than
    // the ending.
    return text.size() >= end.size() &&
           host::EqualCaseless(std::wstring_view(text).substr(text.size() - end.size()), end);
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

}  // namespace

bool StaysBelowFolder(std::wstring_view name)
{
    if (name.find(L':') != std::wstring_view::npos)
        return false;
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1]))
        return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end]))
            ++end;
        // Only a whole component counts: "a\..\b" is refused, "a..b" is not.
        if (name.substr(start, end - start) == L"..")
            return false;
        if (end >= name.size())
            return true;
        // After a trailing separator the start equals the size, which substr still accepts; the
        // last component is then empty and the loop ends.
        start = end + 1;
    }
}

std::wstring NormalisedFolderPath(std::wstring_view path)
{
    std::wstring out;
    out.reserve(path.size());
    std::size_t i = 0;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // The leading pair is written first because the loop below would reduce it to one
        // separator.
        out = L"\\\\";
        i = 2;
    }
    while (i < path.size()) {
        if (IsSeparator(path[i])) {
            // This also closes the gap of a dropped ".": in "a\.\b" the second separator finds one
            // already written, giving "a\b".
            if (out.empty() || out.back() != L'\\')
                out.push_back(L'\\');
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (path.substr(i, end - i) != L".")
            out.append(path.substr(i, end - i));
        i = end;
    }
    return out;
}

std::wstring RelativePartFolder(const std::wstring& folder)
{
    // Both compared as normalised paths; a folder elsewhere is kept whole.
    std::wstring standard;
    if (KxComn_GetEnv(standard, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品") != 0)
        standard.clear();
    standard = NormalisedFolderPath(standard);
    // Without its trailing separators the standard folder ends just where the boundary test below
    // looks for a "\".
    while (!standard.empty() && standard.back() == L'\\')
        standard.pop_back();
    const std::wstring normalised = NormalisedFolderPath(folder);
    const std::size_t csk = normalised.find(L"cskPath");
    const std::size_t from = csk != std::wstring::npos ? standard.size() + csk + 1 : standard.size();
    // With "D:\parts" as the standard folder, "d:/Parts/pump/" gives "\pump\", its leading
    // separator kept. "D:\partsB\" is not below it, because a "B" follows the common text instead
    // of a "\". If the setting is missing, a path with a drive is kept whole.
    const bool below = csk != std::wstring::npos ||
                       (host::StartsWithCaseless(normalised, standard) &&
                        (normalised.size() == standard.size() ||
                         normalised[standard.size()] == L'\\'));
    return !below ? normalised
           : from < normalised.size() ? normalised.substr(from)
                                      : std::wstring();
}

void SplitPartFilePath(const std::wstring& path, std::wstring& table, std::wstring& viewSuffix,
                       std::wstring& folder, std::wstring& relativeFolder)
{
    if (EndsWithCaseless(path, L".csv")) {
        table = path;
        return;
    }
    const std::size_t slash = path.rfind(L'\\');
    const std::wstring directory =
        slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
    const std::wstring fileName = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = fileName.rfind(L'.');
    const std::wstring stem = dot == std::wstring::npos ? fileName : fileName.substr(0, dot);
    if (!EndsWithCaseless(path, L".dxf")) {
        table = directory + L"\\" + stem + L".csv";
        return;
    }
    folder = directory + L"\\";
    relativeFolder = RelativePartFolder(folder);
    std::wstring base = stem;
    const std::size_t dash = fileName.rfind(L'-');
    // The size test comes first so that the three characters after the dash exist. Exactly two
    // digits must stand before the dot: "A-1-03.dxf" gives "-03" and "A-1", while "A-123.dxf"
    // keeps its whole name.
    if (dash != std::wstring::npos && dash + 3 < fileName.size() && IsDigit(fileName[dash + 1]) &&
        IsDigit(fileName[dash + 2]) && fileName[dash + 3] == L'.') {
        base = fileName.substr(0, dash);
        viewSuffix = fileName.substr(dash, 3);
    }
    table = directory + L"\\" + base + L".csv";
}

void GetRouteEndSymbolPrefix(std::wstring& prefix)
{
    std::wstring table;
    KxComn_GetPartsInfo(tarvo::equipment::KikiPlacement().currentPart.drawing, nullptr, &table,
                        nullptr, nullptr, nullptr);
    // No table, or one that does not read, leaves the prefix as passed in.
    host::StringList fields;
    if (table.empty() || KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return;
    const int number = GetPartFamilyNumber(fields);
    // Family numbers start at 1, so 3 takes index 2, "RBL4"; 0 and 8 are out of range.
    if (number >= 1 && number <= static_cast<int>(std::size(kEndSymbolPrefixes)))
        prefix = kEndSymbolPrefixes[number - 1];
}
