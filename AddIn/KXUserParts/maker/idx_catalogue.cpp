/*
 * Reads a maker's catalogue text and carries one record's attributes into the rows of a part
 * table. The text is read in two ways: ParseIdxText gives the rows that ReadRecord maps to the
 * fixed columns, while ImportCatalogueAttributes splits the raw text again by rules of its own.
 * The maker name and the attribute conversion read values out of the table rows, so they belong
 * after the import. Nothing is kept between calls; rows and missing names are changed in the
 * caller's lists.
 */
#include "AddIn/KXUserParts/maker/idx_catalogue.h"

#include "AddIn/KXUserParts/table/table_rows.h"

#include "host/editor/command_line.h"

#include <algorithm>

namespace kxup {

namespace {

// Eight digits, a bar, four digits and a bar make 14 characters. The ID then fills 14 to 17, its
// bar is at 18 and the value starts at 19.
constexpr std::size_t kIdOffset = 14;  // "00000000|0000|"
constexpr std::size_t kIdChars = 4;

// Fills up to kValueWidth with blanks but does not cut: a longer value stays whole and pushes the
// fields after it to the right.
std::wstring PadValue(const std::wstring& value)
{
    std::wstring padded = value;
    if (padded.size() < kValueWidth)
        padded.append(kValueWidth - padded.size(), L' ');
    return padded;
}

// Accepts both "\n" and "\r\n" line ends. Empty lines are kept, so "a\n" gives "a" and an empty
// line; dropping those is left to the callers.
host::StringList SplitLines(std::wstring_view text)
{
    host::StringList lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(L'\n', start);
        std::wstring_view line = text.substr(start, end == std::wstring_view::npos
                                                        ? std::wstring_view::npos
                                                        : end - start);
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::wstring_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<host::StringList> ParseIdxText(std::wstring_view text)
{
    std::vector<host::StringList> rows;
    for (const std::wstring& raw : SplitLines(text)) {
        const std::wstring line = host::TrimRight(raw, L" \t");
        // The whole line has to be the word, so "END,1" is an ordinary row. Leading blanks are not
        // cut here, and with them the word does not end the text either.
        if (host::EqualCaseless(line, L"END"))
            break;
        if (line.empty() || line.front() == L'#')
            continue;
        host::StringList fields = host::Split(line, L",");
        for (std::wstring& field : fields)
            field = host::TrimRight(field, L" \t");
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::wstring CatalogueColumnName(std::wstring_view header)
{
    // A missing mark makes find return npos, and substr then keeps everything: "NAME1@x&y" and
    // "NAME1" both give "NAME1".
    std::wstring_view name = header.substr(0, header.find(L'&'));
    return std::wstring(name.substr(0, name.find(L'@')));
}

CatalogueRecord ReadRecord(const host::StringList& header, const host::StringList& record)
{
    CatalogueRecord read;
    read.columns.fill(-1);
    // Limits the mapping to columns that both lines have, so each index stored below can be used
    // on the record without a further check.
    const std::size_t mapped = std::min(header.size(), record.size());
    // A fixed column that is already mapped is not replaced, so the first of two headers with one
    // name counts.
    for (std::size_t column = 0; column < mapped; ++column)
        for (std::size_t fixed = 0; fixed < kFixedColumns.size(); ++fixed)
            if (read.columns[fixed] < 0 && host::EqualCaseless(header[column], kFixedColumns[fixed]))
                read.columns[fixed] = static_cast<int>(column);
    for (std::size_t fixed = 0; fixed < kFixedColumns.size(); ++fixed) {
        const int column = read.columns[fixed];
        // An absent column gives empty text, for a view as well, which then has no drawing.
        const std::wstring value = column >= 0 ? record[static_cast<std::size_t>(column)] : L"";
        if (fixed < kFirstViewColumn)
            read.values[fixed] = value;
        else
            read.views[fixed - kFirstViewColumn] = ViewDrawingName(value);
    }
    return read;
}

std::wstring ViewDrawingName(std::wstring_view field)
{
    const std::size_t slash = field.find_last_of(L"\\/");
    const std::wstring name(slash == std::wstring_view::npos ? field : field.substr(slash + 1));
    // The folder is dropped before this test, so "..\a.dxf" passes as "a.dxf", while "a..b" is
    // refused for the dots in the name itself.
    if (name == L"." || name.find(L"..") != std::wstring::npos) {
        host::PrintF(L"\n%s: not a drawing name of the catalogue's folder; the view is skipped.",
                     std::wstring(field));
        return {};
    }
    return name;
}

void ImportCatalogueAttributes(std::wstring_view idxText, int recordIndex,
                               const std::vector<host::StringList>& idxTable,
                               host::StringList& rows, host::StringList& missing)
{
    host::StringList kept;
    for (const std::wstring& raw : SplitLines(idxText)) {
        std::wstring line = host::Trim(raw);
        if (!line.empty() && line.front() != L'#')
            kept.push_back(std::move(line));
    }
    // Index 0 is the header and so not a record. With an index outside the kept lines, rows and
    // missing stay unchanged.
    if (kept.empty() || recordIndex <= 0 || static_cast<std::size_t>(recordIndex) >= kept.size())
        return;
    host::StringList header = host::Split(kept.front(), L",");
    const host::StringList record = host::Split(kept[static_cast<std::size_t>(recordIndex)], L",");
    if (header.size() != record.size() || header.empty())
        return;
    host::StringList codes;
    for (std::wstring& name : header) {
        name = CatalogueColumnName(name);
        std::wstring code;
        for (const host::StringList& row : idxTable)
            if (row.size() >= 2 && host::Trim(row[1]) == name) {
                code = host::Trim(row[0]);
                break;
            }
        // Also reached when the name is found but its code is blank. The number is the count of
        // names missing so far, filled with dashes to four characters: the first gives "---0", the
        // thirteenth "--12". The caller therefore has to pass an empty missing list for numbering
        // to begin at 0.
        if (code.empty()) {
            code = std::to_wstring(missing.size());
            code.insert(0, kIdChars > code.size() ? kIdChars - code.size() : 0, L'-');
            missing.push_back(name);
        }
        codes.push_back(code);
    }
    std::vector<bool> present(codes.size(), false);
    for (std::wstring& row : rows) {
        // Rows too short to hold a complete ID are left as they are.
        if (row.size() < kIdOffset + kIdChars)
            continue;
        const std::wstring id = row.substr(kIdOffset, kIdChars);
        const auto found = std::find(codes.begin(), codes.end(), id);
        if (found == codes.end())
            continue;
        const std::size_t column = static_cast<std::size_t>(found - codes.begin());
        const std::size_t valueStart = kIdOffset + kIdChars + 1;
        // The value runs from 19 to the next bar. In "00000000|0000|1100|old|1|1|" the first 19
        // characters and "|1|1|" stay and only "old" is replaced; with no further bar, nothing
        // follows the new value.
        const std::size_t valueEnd = row.find(L'|', std::min(valueStart, row.size()));
        const std::wstring rest = valueEnd == std::wstring::npos ? L"" : row.substr(valueEnd);
        row = row.substr(0, valueStart) + PadValue(record[column]) + rest;
        present[column] = true;
    }
    // Runs after all rows have been matched, so only codes without a row are appended, in header
    // order.
    for (std::size_t column = 0; column < codes.size(); ++column) {
        if (present[column])
            continue;
        rows.push_back(L"00000000|0000|" + codes[column] + L"|" + PadValue(record[column]) +
                       L"|1|1| 1|1|1|");
        // A code repeated further on (two columns of one name) is present from now.
        for (std::size_t later = column; later < codes.size(); ++later)
            if (codes[later] == codes[column])
                present[later] = true;
    }
}

void ApplyMakerName(host::StringList& rows, const host::StringList& makerCodes,
                    const host::StringList& makerNames)
{
    // Rows stay unchanged when there is no row 1100 or when its code has no name in the maker
    // list.
    std::wstring code;
    if (GetRowValue(L"1100", rows, code) < 0)
        return;
    const std::wstring name = LookUpPair(code, makerCodes, makerNames);
    if (!name.empty())
        (void)SetRowValue(L"SMKR", rows, name);
}

void ApplyAttributeConversion(host::StringList& rows, const host::StringList& catalogueIds,
                              const host::StringList& systemIds)
{
    // Surplus IDs in the longer list have no partner and are ignored.
    const std::size_t pairs = std::min(catalogueIds.size(), systemIds.size());
    // The pairs work on the same rows one after another, so a later pair can pick up a value that
    // an earlier one has just written.
    for (std::size_t i = 0; i < pairs; ++i) {
        std::wstring value;
        if (GetRowValue(catalogueIds[i], rows, value) >= 0)
            (void)SetRowValue(systemIds[i], rows, value);
    }
}

}  // namespace kxup
