/*
 * Joins a block's attribute strings to the title and parameter tables by linear, caseless scans.
 * Rows come out in the order of the elements, and repeated IDs each keep their own row.
 */
#include "AddIn/KXToolAddIn/placeatt/attribute_rows.h"

#include "host/base/text.h"

#include <optional>

namespace kxtool {

namespace {

std::optional<std::wstring> TitleOf(const TableRows& titles, const std::wstring& id)
{
    for (const host::StringList& row : titles)
        if (row.size() >= 2 && host::EqualCaseless(row[0], id))
            return row[1];
    return std::nullopt;
}

// The first parameter row matching both ID and coded value wins; rows with fewer than three fields
// are passed over before their text is read.
std::wstring ParameterText(const TableRows& parameters, const std::wstring& id,
                           const std::wstring& value)
{
    for (const host::StringList& row : parameters)
        if (row.size() >= 3 && host::EqualCaseless(row[0], id) &&
            host::EqualCaseless(row[1], value))
            return row[2];
    return {};
}

}  // namespace

std::vector<AttributeRow> ShownAttributes(const std::vector<std::wstring>& elements,
                                          const TableRows& titles, const TableRows& parameters)
{
    std::vector<AttributeRow> rows;
    for (const std::wstring& element : elements) {
        const host::StringList fields = host::Split(element, L"|");
        // The size test has to come first, because fields[5] is read in the same condition.
        if (fields.size() < 6 || fields[5] == L"0")
            continue;
        // Only a missing title hides the element; a title that is present but empty still gives a
        // row.
        const std::optional<std::wstring> title = TitleOf(titles, fields[0]);
        if (!title)
            continue;
        rows.push_back({*title, fields[2] == L"9" ? ParameterText(parameters, fields[0], fields[1])
                                                  : fields[1]});
    }
    return rows;
}

}  // namespace kxtool
