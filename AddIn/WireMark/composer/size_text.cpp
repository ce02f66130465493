/*
 * Turns table rows into the composer's lists and its choices into one text. The functions keep no
 * state, and rows with missing columns yield empty strings instead of being read past their end.
 */
#include "AddIn/WireMark/composer/size_text.h"

#include "kxcomn/data/tables.h"

namespace wiremark {

std::wstring ComposeSizeText(const SizeChoices& choices)
{
    std::wstring text = choices.wireKind + choices.wireSize;
    // The blank is added for "-" as well. Wire "IV1.6" with earth "-" and raceway "-" gives "IV1.6
    // ", which the loop at the end trims, but with raceway PF16 the blank stays inside: "IV1.6
    // (PF16)".
    if (!choices.earth.empty())
        text += L' ';
    if (choices.earth != L"-")
        text += choices.earth;
    if (choices.racewayKind != L"-") {
        // With both raceway parts empty no "()" is written.
        const bool bracketed = !choices.racewayKind.empty() || !choices.racewaySize.empty();
        if (bracketed)
            text += L'(';
        text += choices.racewayKind + choices.racewaySize;
        if (bracketed)
            text += L')';
    }
    if (!choices.count.empty())
        text += L'x' + choices.count;
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    return text;
}

host::StringList DistinctKinds(const std::vector<host::StringList>& rows)
{
    host::StringList kinds;
    for (const host::StringList& row : rows) {
        const std::wstring kind = row.empty() ? std::wstring() : row[0];
        if (kinds.empty() || kinds.back() != kind)
            kinds.push_back(kind);
    }
    return kinds;
}

host::StringList SizesOfKind(const std::vector<host::StringList>& rows, const std::wstring& kind)
{
    host::StringList sizes;
    // Matching rows need not be adjacent, so a kind that is listed twice shows the same full set
    // of sizes under both entries. A matching row without a second column still adds an empty
    // entry.
    for (const host::StringList& row : rows)
        if (!row.empty() && row[0] == kind)
            sizes.push_back(row.size() > 1 ? row[1] : std::wstring());
    return sizes;
}

host::StringList FirstColumn(const std::vector<host::StringList>& rows)
{
    host::StringList values;
    for (const host::StringList& row : rows)
        values.push_back(row.empty() ? std::wstring() : row[0]);
    return values;
}

std::optional<std::vector<host::StringList>> ReadKindTable(const std::wstring& kindFolder,
                                                           const wchar_t* fileName)
{
    auto rows =
        kxcomn::ReadTable(kindFolder + L"\\" + fileName, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    return std::move(*rows);
}

}  // namespace wiremark
