/*
 * Edits the fixed array of rows in place, so an insert uses up an empty last row and a delete
 * creates one. The tick moves with its row because whole SheetRow values are shifted. CheckAllRows
 * builds on CompactRows, and ImportRows on InsertRow, so their notices come from those steps.
 * Nothing here marks the project as changed; the caller does that from the result.
 */
#include "AddIn/OWireBundle/editor/row_operations.h"

#include <algorithm>

namespace owirebundle {
namespace {

constexpr int kLastRow = wirebundle::kMaxPatternRows - 1;

bool InRange(int row) { return row >= 0 && row <= kLastRow; }

std::wstring Field(const host::StringList& texts, size_t i)
{
    return i < texts.size() ? texts[i] : std::wstring();
}

}  // namespace

const wchar_t* RowNoticeText(RowNotice notice)
{
    switch (notice) {
    case RowNotice::Full: return L"これ以上挿入出来ません。";
    case RowNotice::NoPosition: return L"挿入する位置を指定して下さい。";
    case RowNotice::NoSelection: return L"削除するデータを選択して下さい。";
    case RowNotice::Compacted: return L"空白行は削除されました。";
    case RowNotice::None: break;
    }
    return L"";
}

RowNotice InsertRow(PatternSheet& sheet, int row)
{
    // Tested before the position, so a full sheet reports Full even when no row is given.
    if (!sheet.rows[kLastRow].Empty())
        return RowNotice::Full;
    if (!InRange(row))
        return RowNotice::NoPosition;
    // The last row is empty, so turning it round to the front of the range is the shift down.
    std::rotate(sheet.rows.begin() + row, sheet.rows.end() - 1, sheet.rows.end());
    sheet.rows[row] = SheetRow{};
    return RowNotice::None;
}

bool DeleteRow(PatternSheet& sheet, int row)
{
    if (!InRange(row))
        return false;
    // Rotating by one carries the deleted row to the end, where the next line empties it.
    std::rotate(sheet.rows.begin() + row, sheet.rows.begin() + row + 1, sheet.rows.end());
    sheet.rows[kLastRow] = SheetRow{};
    return true;
}

bool MoveRow(PatternSheet& sheet, int row, bool up)
{
    // Both rows must be in range: moving row 0 up gives target -1 and row 99 down gives 100, and
    // both are refused.
    const int target = up ? row - 1 : row + 1;
    if (!InRange(row) || !InRange(target))
        return false;
    std::swap(sheet.rows[row], sheet.rows[target]);
    return true;
}

RowNotice CompactRows(PatternSheet& sheet)
{
    bool moved = false;
    size_t next = 0;
    for (size_t i = 0; i < sheet.rows.size(); ++i) {
        if (sheet.rows[i].Empty())
            continue;
        // next is the first free slot. With rows A, empty, B, row 2 moves to slot 1 and its old
        // place is emptied; while no gap has been met, i equals next and nothing is copied.
        if (i != next) {
            sheet.rows[next] = sheet.rows[i];
            sheet.rows[i] = SheetRow{};
            moved = true;
        }
        ++next;
    }
    return moved ? RowNotice::Compacted : RowNotice::None;
}

RowNotice CheckAllRows(PatternSheet& sheet)
{
    const RowNotice notice = CompactRows(sheet);
    for (SheetRow& row : sheet.rows) {
        // After compaction the first empty row ends the filled ones, so the loop can stop there.
        if (row.Empty())
            break;
        row.checked = true;
    }
    return notice;
}

void ClearAllChecks(PatternSheet& sheet)
{
    for (SheetRow& row : sheet.rows)
        row.checked = false;
}

RowNotice ImportRows(PatternSheet& sheet, int row, const std::vector<host::StringList>& handed,
                     int* inserted)
{
    if (inserted != nullptr)
        *inserted = 0;
    if (!InRange(row))
        return RowNotice::NoPosition;
    int at = row;
    for (const host::StringList& texts : handed) {
        // The explicit bound is needed because InsertRow answers NoPosition, not Full, for row 100
        // when the last row is empty, and the row access below would then run past the array.
        if (at > kLastRow || InsertRow(sheet, at) == RowNotice::Full)
            return RowNotice::Full;
        wirebundle::PatternRow& fields = sheet.rows[at].fields;
        fields.kouji = Field(texts, 0);
        fields.keitou = Field(texts, 1);
        fields.ban = Field(texts, 2);
        fields.hsize1 = Field(texts, 3);
        fields.hsize2 = Field(texts, 4);
        fields.hsize3 = Field(texts, 5);
        // Just the exact rack mark counts as on a rack; other text, or a missing one, gives 0.
        fields.onRack = Field(texts, 6) == kRackMark ? 1 : 0;
        fields.memo = Field(texts, 7);
        ++at;
        if (inserted != nullptr)
            ++*inserted;
    }
    return RowNotice::None;
}

}  // namespace owirebundle
