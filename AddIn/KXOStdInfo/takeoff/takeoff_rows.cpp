/*
 * Carries information records from sheet-number texts into a list and back. CollectRows builds the
 * set, FillList shows it, RowsFromList takes edited texts back and WriteBackRows stores the
 * groups. List lines hold no link to their rows: both directions count item records in the same
 * nested order, so the list must keep the order FillList gave it.
 */
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/list_view.h"

namespace kxostd {

namespace {

// The longest column text taken back from the list.
constexpr std::size_t kListTextMax = 259;

}  // namespace

// Titles follow the columns, not the fields: 支給区分 stands at column 20, which shows field 22.
const std::array<const wchar_t*, kTakeoffColumnCount> kTakeoffColumnTitles = {
    L"記号/台数", L"機器名称", L"工事項目", L"A材/別途", L"図記号",  L"部材",
    L"寸法1",     L" ",        L"寸法2",    L"",         L"寸法3",   L"",
    L"材質",      L"仕様",     L"数量",     L"呼称",     L"備考",    L"CI-Netｺｰﾄﾞ",
    L"用途ｺｰﾄﾞ",  L"施工ｺｰﾄﾞ", L"支給区分", L"夜間区分", L"内張区分"};

void TakeoffRowSet::CollectRows(const host::ObjectIdList& sheetNoTexts)
{
    FreeRows();
    for (const host::ObjectId text : sheetNoTexts) {
        TakeoffEntry entry{text, {}};
        for (const InfoGroup& group : ReadInfoGroups(text)) {
            TakeoffGroup rows;
            rows.headerTexts = group.headerTexts;
            rows.rows.reserve(group.records.size());
            for (const InfoRecord& record : group.records)
                rows.rows.push_back({text, record});
            entry.groups.push_back(std::move(rows));
        }
        m_entries.push_back(std::move(entry));
    }
}

void TakeoffRowSet::FreeRows()
{
    m_entries.clear();
}

// The pointers lead into m_entries, so they end with the next CollectRows or FreeRows.
std::vector<TakeoffRow*> TakeoffRowSet::ListedRows()
{
    std::vector<TakeoffRow*> listed;
    for (TakeoffEntry& entry : m_entries)
        for (TakeoffGroup& group : entry.groups)
            for (std::size_t r = kHeaderRecordCount; r < group.rows.size(); ++r)
                listed.push_back(&group.rows[r]);
    return listed;
}

namespace {

// The row list line n shows, in a set's entries (const or not); null when there is none.
template <class Entries>
auto* RowAt(Entries& entries, int line)
{
    // The type follows the constness of the entries. The operand of decltype is not evaluated, so
    // front() does no harm on an empty set.
    decltype(&entries.front().groups.front().rows.front()) found = nullptr;
    if (line < 0)
        return found;
    int index = 0;
    for (auto& entry : entries)
        for (auto& group : entry.groups) {
            const int items = static_cast<int>(group.rows.size()) - kHeaderRecordCount;
            if (items <= 0)
                continue;
            if (line < index + items)
                return &group.rows[kHeaderRecordCount + (line - index)];
            index += items;
        }
    return found;
}

}  // namespace

TakeoffRow* TakeoffRowSet::RowOfLine(int line)
{
    return RowAt(m_entries, line);
}

TakeoffLine TakeoffRowSet::LineOf(const TakeoffRow& row)
{
    TakeoffLine line;
    for (int column = 0; column < kTakeoffColumnCount; ++column)
        line[column] = row.fields[kFieldOfColumn[column]];
    return line;
}

void TakeoffRowSet::FillList(host::ListView& list, const ListValueDeriver& derive)
{
    (void)list.DeleteAllItems();
    int index = 0;
    for (TakeoffRow* row : ListedRows()) {
        // The texts are copied before the deriver runs, so only its changes to the line show in
        // the list. Those texts enter the fields once RowsFromList reads the list back.
        TakeoffLine line = LineOf(*row);
        if (derive)
            derive(*row, line);
        const int item = list.InsertItem(index++, line[0]);
        for (int column = 1; column < kTakeoffColumnCount; ++column)
            (void)list.SetItemText(item, column, line[column]);
    }
}

void TakeoffRowSet::RowsFromList(const host::ListView& list)
{
    const int lines = list.Count();
    int line = 0;
    for (TakeoffRow* row : ListedRows()) {
        // Rows past the last list line keep their fields.
        if (line >= lines)
            break;
        for (int column = 0; column < kTakeoffColumnCount; ++column)
            row->fields[kFieldOfColumn[column]] =
                list.ItemText(line, column).substr(0, kListTextMax);
        ++line;
    }
}

std::wstring TakeoffRowSet::MemberKeyOfLine(int line) const
{
    const TakeoffRow* row = RowAt(m_entries, line);
    return row != nullptr ? row->fields[24] : std::wstring();
}

std::optional<std::wstring> TakeoffRowSet::WriteBackRows() const
{
    // Declared outside the loops so that one lock covers all the writes. Without a current
    // document they are tried with no lock.
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc);
    std::optional<std::wstring> refusal;
    for (const TakeoffEntry& entry : m_entries)
        for (std::size_t g = 0; g < entry.groups.size(); ++g) {
            InfoGroup group{static_cast<int>(g) + 1, {}, entry.groups[g].headerTexts};
            for (const TakeoffRow& row : entry.groups[g].rows)
                group.records.push_back(row.fields);
            // A refusal does not end the loop: later groups are still written, so a returned
            // message can go with a partly updated drawing.
            if (auto failed = WriteInfoGroup(entry.sheetNoText, group); failed && !refusal)
                refusal = std::move(failed);
        }
    return refusal;
}

void InsertTakeoffColumns(host::ListView& list, int widthPx)
{
    for (int column = 0; column < kTakeoffColumnCount; ++column)
        (void)list.InsertColumn(column, kTakeoffColumnTitles[column], widthPx);
}

}  // namespace kxostd
