/*
 * Reads the selectable work items from a parameter table and keeps the chosen codes as numbered
 * keys in a section of a configuration file. Parsing works on text alone, while ReadWorkItems
 * finds the folder, loads the file and picks the separator for it. The count key governs reading:
 * numbered keys beyond it are not looked at, so writer and reader must agree on count and key
 * format.
 */
#include "AddIn/WireMark/filter/work_items.h"

#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"

namespace wiremark {

namespace {

constexpr wchar_t kParameterTable[] = L"属性IDパラメータ.csv";
constexpr std::size_t kFilterValueChars = 128;

// Pads to three digits, so 7 becomes "007"; numbers from 1000 simply grow longer.
std::wstring FilterKey(int number)
{
    return host::Format(L"%03d", number);
}

}  // namespace

std::vector<WorkItem> ParseWorkItems(std::wstring_view tableText, wchar_t separator)
{
    std::vector<WorkItem> items;
    for (const std::wstring& rawLine : host::Split(tableText, L"\n")) {
        const std::wstring line = host::TrimRight(rawLine, L"\r");
        if (host::EqualCaseless(host::Trim(line), L"END"))
            break;
        if (line.empty() || line[0] == L'#' || line[0] == L';')
            continue;
        host::StringList fields = host::Split(line, std::wstring(1, separator));
        for (std::wstring& field : fields)
            field = host::Trim(field);
        // With '|' as separator, "S501| E01 |Name" gives code E01 and name Name; a row of two
        // fields is kept with an empty name.
        if (fields.size() >= 2 && fields[0] == L"S501" && !fields[1].empty() &&
            fields[1][0] == L'E')
            items.push_back({fields[1], fields.size() >= 3 ? fields[2] : std::wstring()});
    }
    return items;
}

std::vector<WorkItem> ReadWorkItems()
{
    const std::optional<std::wstring> folder = kxcomn::StandardPartsFolder();
    if (!folder)
        return {};
    const auto text = host::ReadTextFile(*folder + L"\\" + kParameterTable);
    if (!text)
        return {};
    const std::optional<wchar_t> setting = kxcomn::DefaultTableSeparator();
    const wchar_t separator = setting && *setting != L'\0' ? *setting : L'|';
    return ParseWorkItems(text->text, separator);
}

host::StringList ReadFilterCodes(const std::wstring& configFile)
{
    host::StringList codes;
    const int count = host::WtoI(host::ReadProfileString(configFile, kFilterSection,
                                                         kFilterCountKey, L"0", kFilterValueChars));
    // A missing key still adds an empty code, so the list has exactly count entries; a count of
    // zero or less gives an empty list.
    for (int n = 1; n <= count; ++n)
        codes.push_back(host::ReadProfileString(configFile, kFilterSection, FilterKey(n), L"",
                                                kFilterValueChars));
    return codes;
}

bool WriteFilterCodes(const std::wstring& configFile, const host::StringList& codes, int itemCount)
{
    const int count = static_cast<int>(codes.size());
    bool written = host::WriteProfileString(configFile, kFilterSection, kFilterCountKey,
                                            host::Format(L"%d", count));
    // The first failed write stops both loops and decides the result. Keys count from 1 and codes
    // from 0, hence n - 1.
    for (int n = 1; written && n <= count; ++n)
        written = host::WriteProfileString(configFile, kFilterSection, FilterKey(n),
                                           std::wstring_view(codes[n - 1]));
    // Keys of a longer earlier choice are emptied, as far as the table has items.
    for (int n = count + 1; written && n <= itemCount; ++n)
        written =
            host::WriteProfileString(configFile, kFilterSection, FilterKey(n), std::wstring_view());
    return written;
}

}  // namespace wiremark
