/*
 * Turns the lines of a cable list into CableRow entries. ReadColumns takes the column positions
 * from the definition file, RowOf builds a row from them, and DittoResolver supplies the text
 * behind a "〃" from the lines already handled. ReadCableList drives these in file order, which the
 * ditto marks depend on. It adds one row for each line that is no comment, even an unusable one,
 * because the output list later pairs rows with lines by order alone.
 */
#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"

#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <vector>

namespace cableinfo {

namespace {

constexpr wchar_t kDitto[] = L"〃";

// The positions (from 0, -1 for none) the definition gives each field.
struct ListColumns {
    int no = -1, fromMark = -1, fromName = -1, toMark = -1, toName = -1, fromNo = -1, toNo = -1;
    std::vector<int> sizes;

    // The highest position a line must reach to be read. fromNo and toNo are left out on purpose
    // of the test: a line too short for them still gives a full row with empty sub-numbers.
    int Widest() const
    {
        int widest = std::max({no, fromMark, fromName, toMark, toName});
        for (int size : sizes)
            widest = std::max(widest, size);
        return widest;
    }
};

ListColumns ReadColumns(const std::wstring& file)
{
    // The file counts columns from 1, the code from 0: "3" becomes 2, and an empty, zero or
    // negative entry becomes -1.
    const auto position = [&](const wchar_t* key) {
        const int number = host::WtoI(host::ReadProfileString(file, L"SetCableInfo", key, L""));
        return number > 0 ? number - 1 : -1;
    };
    ListColumns columns;
    columns.no = position(L"NO");
    columns.fromMark = position(L"FROM_MARK");
    columns.fromName = position(L"FROM_NAME");
    columns.toMark = position(L"TO_MARK");
    columns.toName = position(L"TO_NAME");
    columns.fromNo = position(L"FROM_NO");
    columns.toNo = position(L"TO_NO");
    // An entry that names no column (empty, 0, no number) is left out; the others are used.
    for (const std::wstring& entry :
         host::Split(host::ReadProfileString(file, L"SetCableInfo", L"SIZE", L""), L","))
        if (const int number = host::WtoI(entry); number > 0)
            columns.sizes.push_back(number - 1);
    return columns;
}

// The data lines read so far, for "〃": the text of the column in the nearest earlier line that
// reaches it and is no "〃" itself.
class DittoResolver {
public:
    void Add(const host::StringList& line) { m_lines.push_back(&line); }

    std::wstring Field(const host::StringList& line, int column) const
    {
        if (column < 0 || column >= static_cast<int>(line.size()))
            return {};
        if (line[column] != kDitto)
            return line[column];
        // Searches upwards past other "〃" and past lines too short for the column, so in "A", "〃",
        // "〃" the third line also gives "A". An empty field above ends the search and is returned
        // as empty.
        for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
            const host::StringList& earlier = **it;
            if (column < static_cast<int>(earlier.size()) && earlier[column] != kDitto)
                return earlier[column];
        }
        return {};
    }

private:
    // Points into the caller's table, which must neither change nor be destroyed while the
    // resolver is in use.
    std::vector<const host::StringList*> m_lines;
};

CableRow RowOf(const host::StringList& line, const ListColumns& c, const DittoResolver& above)
{
    CableRow row;
    row.cableNo = above.Field(line, c.no);
    row.fromMark = above.Field(line, c.fromMark);
    row.fromName = above.Field(line, c.fromName);
    row.toMark = above.Field(line, c.toMark);
    row.toName = above.Field(line, c.toName);
    row.fromSubNo = above.Field(line, c.fromNo);
    row.toSubNo = above.Field(line, c.toNo);
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        row.wireSize += above.Field(line, c.sizes[i]);
        // The hyphen goes before the last part only: "CV", "3C", "2.0" give "CV3C-2.0", while a
        // single column gets none.
        if (c.sizes.size() >= 2 && i + 2 == c.sizes.size())
            row.wireSize += L'-';
    }
    return row;
}

}  // namespace

bool IsOneDecimalNumber(std::wstring_view field)
{
    if (field.size() < 3)
        return false;
    // For "12.3" the dot is at 2, which is 4 - 2. In "1.2.3" the first dot is at 1 and not at 3,
    // so a second dot fails here.
    const std::size_t dot = field.find(L'.');
    if (dot == std::wstring_view::npos || dot != field.size() - 2 || dot == 0)
        return false;
    for (std::size_t i = 0; i < field.size(); ++i)
        if (i != dot && (field[i] < L'0' || field[i] > L'9'))
            return false;
    return true;
}

bool IsCommentText(std::wstring_view text)
{
    return text.starts_with(L'#') || text.starts_with(L'＃');
}

int ReadCableList(const std::wstring& rootFolder, CableProject& project)
{
    const auto define = FindCablelistDefine(rootFolder, project);
    if (!define)
        return kNoDefinition;
    const ListColumns columns = ReadColumns(*define);
    if (columns.no < 0 || columns.fromMark < 0 || columns.toMark < 0)
        return kDefinitionIncomplete;
    // Cleared only after the definition has passed, so a bad definition does not cost the user the
    // rows already loaded.
    project.rows.clear();
    // The second argument is the number of lines to skip: start row 3 skips 2, and a start row
    // below 1 skips none.
    auto lines = kxcomn::ReadTable(project.listPath, std::max(project.startRow, 1) - 1,
                                   kxcomn::ColumnSelection(), L',');
    if (!lines)
        return kNoRows;
    const int widest = columns.Widest();
    DittoResolver above;
    for (const host::StringList& line : *lines) {
        // A comment takes no row whatever its length, so that rows and the output list's data
        // lines stay paired.
        if (!line.empty() && IsCommentText(line.front()))
            continue;
        CableRow row;
        // Positions count from 0, so a widest of 6 needs 7 fields. A shorter line keeps its place
        // as a blank row.
        if (static_cast<int>(line.size()) > widest)
            row = RowOf(line, columns, above);
        // Tested on the last field whatever the definition's columns are, and on short lines too.
        if (!line.empty() && IsOneDecimalNumber(line.back())) {
            row.hasLength = true;
            row.length = host::WtoF(line.back());
        }
        project.rows.push_back(std::move(row));
        // Added after its own row is built, so that a "〃" never looks at its own line.
        above.Add(line);
    }
    return project.rows.empty() ? kNoRows : kListRead;
}

}  // namespace cableinfo
