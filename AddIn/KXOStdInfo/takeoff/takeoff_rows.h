// The take-off rows of standard drawings: every information record of the sheet-number texts
// becomes a row of 25 fields, held drawing by drawing and group by group. The take-off list shows
// the item records (the third record of a group on) in that order, 23 columns drawn from the
// fields, and its texts go back into the rows; registering writes every group back under its own
// number. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/info/info_groups.h"

#include "host/db/ids.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {
class ListView;
}

namespace kxostd {

inline constexpr int kTakeoffColumnCount = 23;

// The field each list column shows: fields 21 and 22 stand crossed (column 20 shows the supply
// class, field 22; column 21 the night-work class, field 21); fields 16 and 24 are not listed.
inline constexpr std::array<int, kTakeoffColumnCount> kFieldOfColumn = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 22, 21, 23};

// The list's column titles, in column order.
extern const std::array<const wchar_t*, kTakeoffColumnCount> kTakeoffColumnTitles;

struct TakeoffRow {
    host::ObjectId ownerId;  // the sheet-number text the record was read from
    InfoRecord fields;
};

struct TakeoffGroup {
    std::vector<TakeoffRow> rows;  // the two header records first
    host::StringList headerTexts;  // the header records as read, written back unchanged
};

struct TakeoffEntry {
    host::ObjectId sheetNoText;
    std::vector<TakeoffGroup> groups;  // group g holds KX_STDINF number g + 1
};

// The list texts of one row: 23 column texts.
using TakeoffLine = std::array<std::wstring, kTakeoffColumnCount>;
// The row's column texts with its own fields; an empty code field may be given its worked-out
// value here (the take-off code assignment does so).
using ListValueDeriver = std::function<void(TakeoffRow& row, TakeoffLine& line)>;

class TakeoffRowSet {
public:
    // One entry per id in the given order, an entry without groups for a text that cannot be
    // opened or carries no KX_STDINF01; the groups up to the first number missing.
    void CollectRows(const host::ObjectIdList& sheetNoTexts);
    // Empties the set.
    void FreeRows();

    const std::vector<TakeoffEntry>& Entries() const { return m_entries; }
    // The listed rows in list order: drawing by drawing, group by group, the item records only.
    std::vector<TakeoffRow*> ListedRows();
    // The row list line n shows; null when there is none.
    TakeoffRow* RowOfLine(int line);

    // The row's 23 column texts from its fields.
    static TakeoffLine LineOf(const TakeoffRow& row);
    // Clears the list and inserts a line per listed row, each column from its field and, where
    // a deriver is given, its worked-out values.
    void FillList(host::ListView& list, const ListValueDeriver& derive = {});
    // The column texts of every list line (up to 259 characters each) back into its row; fields
    // 16 and 24 and the header records are not touched.
    void RowsFromList(const host::ListView& list);
    // Field 24 of the row list line n shows; "" when there is none.
    std::wstring MemberKeyOfLine(int line) const;

    // Every group back to its text under its own number, under the current document's write
    // lock. The first refusal (a field holding a comma, a text that cannot be written), nullopt
    // when all were written; a refused group keeps its old records.
    std::optional<std::wstring> WriteBackRows() const;

private:
    std::vector<TakeoffEntry> m_entries;
};

// Adds the 23 take-off columns, titled, each width pixels wide.
void InsertTakeoffColumns(host::ListView& list, int widthPx = 60);

}  // namespace kxostd
