/*
 * Turns collected outlets into the counted, sorted rows of the two tables. Both builders take the
 * same path: one row per outlet, merged through a text key, then a stable sort, and only then the
 * display texts. That order matters because the sort reads numbers out of the size and airflow
 * texts. The room table has one more step, which regroups the sorted rows by use.
 */
#include "AddIn/KxAinSeikiList/rows/table_rows.h"

#include "hostutil/files.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <unordered_map>

namespace seikilist {

namespace {

// The numbers of a size text: before its first "x" (the whole text without one) and after it
// (0 without one), each as ApiComn_atof reads it.
double SizeFirst(const std::wstring& size)
{
    return ApiComn_atof(size.substr(0, size.find(L'x')).c_str());
}

double SizeSecond(const std::wstring& size)
{
    const std::size_t x = size.find(L'x');
    return x == std::wstring::npos ? 0 : ApiComn_atof(size.substr(x + 1).c_str());
}

double Number(const std::wstring& text)
{
    return ApiComn_atof(text.c_str());
}

// -1 when a comes first, 1 when b does, 0 when the key does not decide.
template <class T>
int Ascending(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
int Descending(const T& a, const T& b)
{
    // Ascending(3, 5) is -1, so this gives 1 and the larger value comes first.
    return -Ascending(a, b);
}

std::wstring AirflowOrZero(const std::wstring& airflow)
{
    return IsUnset(airflow) ? std::wstring(L"0") : airflow;
}

std::wstring Bracketed(const std::wstring& size)
{
    return size.empty() ? size : L"(" + size + L")";
}

// Appends the row, or counts it on the row of the same key.
template <class Row>
void Merge(std::vector<Row>& rows, std::unordered_map<std::wstring, std::size_t>& index,
           const std::wstring& key, Row row)
{
    // try_emplace leaves a known key's entry alone, so the first row of a key keeps its place and
    // later ones only raise its count. The stored positions hold only while rows is not reordered,
    // hence sorting waits until all outlets are merged.
    const auto [at, added] = index.try_emplace(key, rows.size());
    if (added) {
        row.count = 1;
        rows.push_back(std::move(row));
    } else {
        ++rows[at->second].count;
    }
}

}  // namespace

bool ListRowBefore(const ListRow& a, const ListRow& b)
{
    const int keys[] = {
        Ascending(a.room, b.room),
        Ascending(a.kindCode, b.kindCode),
        Ascending(a.designation, b.designation),
        Descending(a.grade, b.grade),
        Descending(SizeFirst(a.size), SizeFirst(b.size)),
        Descending(SizeSecond(a.size), SizeSecond(b.size)),
        Descending(Number(a.airflow), Number(b.airflow)),
        Descending(a.remarks, b.remarks),
    };
    // The first key that differs decides: "300x150" and "300" tie on 300, then 150 against 0 puts
    // "300x150" first. Equal rows must give false, as std::stable_sort requires.
    for (int key : keys)
        if (key != 0)
            return key < 0;
    return false;
}

bool RoomRowBefore(const RoomRow& a, const RoomRow& b)
{
    const int keys[] = {
        Ascending(a.designation, b.designation),
        Descending(Number(a.airflow), Number(b.airflow)),
        Descending(SizeFirst(a.size), SizeFirst(b.size)),
        Descending(SizeSecond(a.size), SizeSecond(b.size)),
    };
    for (int key : keys)
        if (key != 0)
            return key < 0;
    return false;
}

std::vector<ListRow> BuildListRows(const std::vector<OutletValues>& outlets)
{
    std::vector<ListRow> rows;
    std::unordered_map<std::wstring, std::size_t> index;
    for (const OutletValues& o : outlets) {
        ListRow row{.room = o.room,
                    .kindCode = o.kindCode,
                    .designation = o.designation,
                    .grade = o.grade,
                    .size = SizeText(o.width, o.depth),
                    .airflow = AirflowOrZero(o.airflow),
                    .remarks = o.remarks};
        // The key is built from the raw texts, so airflows "200" and "200.0" stay two rows, while
        // "-" and an empty airflow merge, both being "0" by now.
        const std::wstring key = row.room + row.kindCode + row.designation + row.grade +
                                 row.size + row.airflow + row.remarks;
        Merge(rows, index, key, std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), &ListRowBefore);
    for (ListRow& row : rows) {
        // Three merged outlets of "200" give count 3 and single 200, shown as "600(200)". The
        // count is cast to int so that the product is signed, as "%d" expects.
        const int single = host::WtoI(row.airflow);
        row.airflow = row.count == 1
                          ? host::Format(L"%d", single)
                          : host::Format(L"%d%s%d%s", static_cast<int>(row.count) * single, L"(",
                                         single, L")");
        row.size = Bracketed(row.size);
    }
    return rows;
}

std::vector<RoomRow> BuildRoomRows(const std::vector<OutletValues>& outlets,
                                   const host::StringList& uses)
{
    std::vector<RoomRow> merged;
    std::unordered_map<std::wstring, std::size_t> index;
    for (const OutletValues& o : outlets) {
        RoomRow row{.use = o.use,
                    .size = SizeText(o.width, o.depth),
                    .airflow = AirflowOrZero(o.airflow) + L"CMH",
                    .designation = o.designation};
        const std::wstring key = row.use + row.size + row.airflow + row.designation;
        Merge(merged, index, key, std::move(row));
    }
    std::stable_sort(merged.begin(), merged.end(), &RoomRowBefore);
    std::vector<RoomRow> grouped;
    // Copies the matching rows in their sorted order, so each use group stays sorted. Copying
    // leaves merged intact for a use that is listed again.
    auto take = [&](const std::wstring& use) {
        for (const RoomRow& row : merged)
            if (row.use == use)
                grouped.push_back(row);
    };
    for (const std::wstring& use : uses)
        take(use);
    take(L"-");
    for (RoomRow& row : grouped)
        row.size = Bracketed(row.size);
    return grouped;
}

}  // namespace seikilist
