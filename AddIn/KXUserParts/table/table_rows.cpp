/*
 * Builds the lines of a part table from an existing table and edits single rows by their id. Field
 * 3 of a row, counted from 1, holds the id and field 4 the value, which are the indices 2 and 3
 * used throughout. BuildTableLines works on rows of free length, while the later functions go
 * through SplitRow and JoinFields, which fix the number of fields. TidyTableLines belongs before
 * NormaliseTableLines, because a blank line would otherwise become a row and take a number.
 */
#include "AddIn/KXUserParts/table/table_rows.h"

#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/points/connection_string.h"
#include "AddIn/KXUserParts/table/pipe_table.h"

#include "host/base/format.h"

namespace kxup {

namespace {

constexpr wchar_t kBlankValue[] = L" ";

std::wstring Filled(std::wstring text)
{
    // Only ever lengthens: text already at or over the width is left whole, not cut.
    if (text.size() < kValueWidth)
        text.append(kValueWidth - text.size(), L' ');
    return text;
}

bool IsPartNameId(std::wstring_view id)
{
    return host::EqualCaseless(id, L"SSNM") || host::EqualCaseless(id, L"SDNM");
}

std::wstring JoinFields(const RowFields& fields)
{
    return host::Join(host::StringList(fields.begin(), fields.end()), L"|");
}

// The row's fields with the text up to and including field 4 filled to 60, ended by "\n".
std::wstring TableLine(const host::StringList& row)
{
    // A row with fewer than four fields is joined as far as it goes.
    const std::size_t head = std::min<std::size_t>(row.size(), 4);
    std::wstring line = Filled(host::Join(host::StringList(row.begin(), row.begin() + head), L"|"));
    for (std::size_t i = head; i < row.size(); ++i)
        line += L"|" + row[i];
    return line + L"\n";
}

}  // namespace

// Gives each registered point an id, SPP1 upwards, and a mark "0" meaning that no table row
// carries it yet. The two lists run in parallel and are appended to, so they must start empty.
void ListConnectionIds(const UserPartsWizardState& state, host::StringList& ids,
                       host::StringList& marks)
{
    for (std::size_t n = 1; n <= state.registeredPoints.size(); ++n) {
        ids.push_back(host::Format(L"SPP%d", static_cast<int>(n)));
        marks.push_back(L"0");
    }
}

void FillConnectionValue(const UserPartsWizardState& state, host::StringList& row,
                         const host::StringList& ids, host::StringList& marks)
{
    if (row.size() < 3)
        return;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!host::EqualCaseless(row[2], ids[i]))
            continue;
        // Marked as found even when no point exists at this index. The row then keeps its old
        // value, and BuildTableLines adds no second row for the id.
        marks[i] = L"1";
        if (i < state.points.size()) {
            if (row.size() < 4)
                row.resize(4);
            row[3] = ConnectionString(state, i);
        }
        return;
    }
}

int BuildTableLines(const UserPartsWizardState& state, const std::wstring& tablePath,
                    host::StringList& lines)
{
    lines.clear();
    std::vector<host::StringList> rows = ReadPipeTable(tablePath);
    if (rows.empty())
        return 0;
    host::StringList ids, marks;
    ListConnectionIds(state, ids, marks);
    // New rows repeat the first two fields of the table's first row; they are copied with a size
    // check, since that row may be short.
    const std::wstring first1 = rows.front().empty() ? std::wstring() : rows.front()[0];
    const std::wstring first2 = rows.front().size() < 2 ? std::wstring() : rows.front()[1];
    for (host::StringList& row : rows) {
        if (row.size() >= 3 && IsPartNameId(row[2])) {
            if (!state.partName.empty()) {
                if (row.size() < 4)
                    row.resize(4);
                row[3] = state.partName;
            }
        } else {
            FillConnectionValue(state, row, ids, marks);
        }
    }
    for (const host::StringList& row : rows)
        lines.push_back(TableLine(row));
    // Numbering goes on from the rows read: with 12 rows and two ids still marked "0", the added
    // rows get 13 and 14.
    int number = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (marks[i] != L"0")
            continue;
        const int point = static_cast<int>(i) + 1;
        lines.push_back(host::Format(LoadText(res::kNewPointRow), first1, first2, point,
                                     ConnectionString(state, i), ++number, point));
    }
    return 0;
}

std::wstring TrimTrailingLineFeeds(std::wstring_view text)
{
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.remove_suffix(1);
    return std::wstring(text);
}

void TidyTableLines(host::StringList& lines)
{
    // From the end, so that taking out a line does not shift those still to be looked at.
    for (std::size_t i = lines.size(); i-- > 0;) {
        lines[i] = TrimTrailingLineFeeds(lines[i]);
        if (lines[i].empty())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void NormaliseTableLines(host::StringList& lines, const std::wstring& partName)
{
    int number = 0;
    for (std::wstring& line : lines) {
        RowFields f = SplitRow(line);
        ++number;
        const std::wstring& id = f[2];
        if (IsPartNameId(id))
            f[3] = partName;
        else if (host::StartsWithCaseless(id, L"SPP")) {
            // A value that is empty or begins with "-" is replaced by a blank, which the fill
            // below then widens like any other value.
            if (f[3].empty() || f[3].front() == L'-')
                f[3] = kBlankValue;
        } else if (host::EqualCaseless(id, L"SSCL") && !f[3].empty() && f[3].front() == L'-')
            f[3] = kBlankValue;
        f[3] = Filled(f[3]);
        // The number is the line's place in the list, from 1, padded to two characters: the third
        // line gets " 3". Whatever number the row had is replaced.
        f[6] = host::Format(L"%2d", number);
        line = JoinFields(f);
    }
}

// Keeps empty fields in place: "A||B" gives "A", an empty field and "B". A short row leaves its
// remaining fields empty, so callers can index the id and value without a size check.
RowFields SplitRow(std::wstring_view row)
{
    RowFields fields;
    std::size_t field = 0;
    for (const wchar_t c : row) {
        if (c == L'|') {
            if (++field == kRowFields)
                break;  // the tenth field ends at the next "|"
            continue;
        }
        fields[field] += c;
    }
    return fields;
}

// Answers the length of the value without its outer spaces. A row whose value is blank therefore
// gives 0, which differs from the -1 for an id that is not there.
int GetRowValue(const std::wstring& id, const host::StringList& rows, std::wstring& value)
{
    for (const std::wstring& row : rows) {
        const RowFields f = SplitRow(row);
        if (host::EqualCaseless(host::Trim(f[2], L" "), id)) {
            value = host::Trim(f[3], L" ");
            return static_cast<int>(value.size());
        }
    }
    return -1;
}

// Changes the first row with the id and answers the length before filling. 0 can mean an empty
// value or no such row, so it does not tell whether a row was changed.
int SetRowValue(const std::wstring& id, host::StringList& rows, const std::wstring& value)
{
    for (std::wstring& row : rows) {
        RowFields f = SplitRow(row);
        if (!host::EqualCaseless(host::Trim(f[2], L" "), id))
            continue;
        f[3] = Filled(value);
        row = JoinFields(f);
        return static_cast<int>(value.size());
    }
    return 0;
}

int AddRowValue(const std::wstring& id, host::StringList& rows, const std::wstring& value,
                const RowFields& templateFields)
{
    std::wstring unused;
    // Asks GetRowValue first because SetRowValue's 0 is ambiguous. An existing row, even one with
    // a blank value, is overwritten and not added twice.
    if (GetRowValue(id, rows, unused) >= 0)
        return SetRowValue(id, rows, value);
    RowFields f = templateFields;
    f[2] = id;
    f[3] = Filled(value);
    rows.push_back(JoinFields(f));
    return static_cast<int>(value.size());
}

// The first matching key decides, even when the values list is too short to hold its partner. An
// empty answer covers that case, an unknown key and an empty value alike.
std::wstring LookUpPair(const std::wstring& key, const host::StringList& keys,
                        const host::StringList& values)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (host::EqualCaseless(keys[i], key))
            return i < values.size() ? values[i] : std::wstring();
    return {};
}

}  // namespace kxup
