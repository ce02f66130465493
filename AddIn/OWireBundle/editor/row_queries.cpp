/*
 * Reads a sheet without changing it, for the setting commands, the list and the search. ListRows,
 * FindRowByPanelNames and SearchSystemNumber stop at the first empty row, so a sheet with gaps
 * should go through CompactRows first or its later rows are missed. CheckedRows looks at the whole
 * sheet instead. Row texts come out in one fixed order of nine, which WireOfRow later reads by
 * position.
 */
#include "AddIn/OWireBundle/editor/row_queries.h"

namespace owirebundle {
namespace {


// The first text is passed in because RowFields wants the work code there and ListRows the work
// item name.
host::StringList NineTexts(const wirebundle::PatternRow& f, std::wstring first)
{
    return {std::move(first), f.keitou, f.ban, f.hsize1, f.hsize2, f.hsize3, f.hsize4,
            f.onRack != 0 ? kRackMark : L"", f.memo};
}

host::StringList TrimmedParts(const std::wstring& text)
{
    host::StringList parts = host::Split(text, L",");
    for (std::wstring& part : parts)
        part = host::Trim(part);
    return parts;
}

}  // namespace

std::vector<int> CheckedRows(const PatternSheet& sheet)
{
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(sheet.rows.size()); ++i) {
        // A tick left on an empty row does not count.
        if (sheet.rows[i].checked && !sheet.rows[i].Empty())
            rows.push_back(i);
    }
    return rows;
}

std::optional<host::StringList> RowFields(const PatternSheet& sheet, int row,
                                          const wirebundle::WorkItems& trunkItems,
                                          const wirebundle::WorkItems& generalItems)
{
    if (row < 0 || row >= static_cast<int>(sheet.rows.size()))
        return std::nullopt;
    const wirebundle::PatternRow& f = sheet.rows[row].fields;
    return NineTexts(f, wirebundle::WorkCodeOfName(f.kouji, sheet.trunk, trunkItems, generalItems));
}

std::vector<host::StringList> ListRows(const PatternSheet& sheet)
{
    std::vector<host::StringList> rows;
    for (const SheetRow& row : sheet.rows) {
        if (row.Empty())
            break;
        rows.push_back(NineTexts(row.fields, row.fields.kouji));
    }
    return rows;
}

std::optional<int> FindRowByPanelNames(const PatternSheet& sheet, const std::wstring& names)
{
    const host::StringList given = TrimmedParts(names);
    for (int i = 0; i < static_cast<int>(sheet.rows.size()); ++i) {
        const SheetRow& row = sheet.rows[i];
        if (row.Empty())
            break;
        const host::StringList parts = TrimmedParts(row.fields.ban);
        // The number of parts must agree before names are compared, so a row naming an extra panel
        // is no match.
        if (parts.size() != given.size())
            continue;
        // Counts equal pairs over both lists. Given "P1,P2" and a row "p2, P1", P1 pairs once and
        // P2 once, which makes 2 and matches; against "P1,P3" the count is 1 and the search goes
        // on.
        size_t equalPairs = 0;
        for (const std::wstring& name : given) {
            for (const std::wstring& part : parts) {
                if (host::EqualCaseless(name, part))
                    ++equalPairs;
            }
        }
        // The first matching row settles the answer: when it is not ticked, the result is none and
        // later rows are not tried.
        if (equalPairs == given.size())
            return row.checked ? std::optional<int>(i) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<PatternSheet> SearchSystemNumber(const PatternSheet& sheet, const std::wstring& text)
{
    const std::wstring sought = host::ToUpperWide(host::Trim(text));
    if (sought.empty())
        return std::nullopt;
    PatternSheet result;
    result.name = wirebundle::kSearchPattern;
    result.trunk = sheet.trunk;
    result.pipeSel = sheet.pipeSel;
    size_t found = 0;
    for (const SheetRow& row : sheet.rows) {
        if (row.Empty())
            break;
        // A part of the number is enough: "a1" finds "KA10", since both sides are put in upper
        // case first.
        if (host::ToUpperWide(row.fields.keitou).find(sought) == std::wstring::npos)
            continue;
        // Copying the fields alone leaves the tick at its default, clear, and packs the matches
        // from row 0.
        result.rows[found++].fields = row.fields;
    }
    if (found == 0)
        return std::nullopt;
    return result;
}

}  // namespace owirebundle
