// The rows of the two air-outlet tables made from the collected outlets: outlets with equal
// texts merge into one counted row, the rows are sorted by the tables' keys (a stable sort, so
// equal rows keep their collection order), and the room table is grouped by the palette's uses.
#pragma once

#include "AddIn/KxAinSeikiList/rows/outlet_values.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace seikilist {

// A row of the list table (一覧記入). airflow is "%d" of one outlet's airflow, or for n outlets
// the total with the single airflow in parentheses ("600(200)"); size is "(300x150)" or empty.
struct ListRow {
    std::wstring room, kindCode, designation, grade, size;
    unsigned count = 0;
    std::wstring airflow, remarks;
};

// A row of the room table (室別記入); airflow is the single airflow followed by "CMH".
struct RoomRow {
    std::wstring use, size, airflow;
    unsigned count = 0;
    std::wstring designation;
};

// Whether row a comes before row b in the list table (room, kind, designation ascending; then
// grade, the size's two numbers, airflow and remarks descending) and in the room table
// (designation ascending; then airflow and the size's two numbers descending). Sizes and airflows
// are compared as the rows hold them before their texts are formatted.
bool ListRowBefore(const ListRow& a, const ListRow& b);
bool RoomRowBefore(const RoomRow& a, const RoomRow& b);

// The list rows of outlets in collection order: merged on every text, sorted by room, kind,
// designation ascending, then grade, the size's two numbers, airflow and remarks
// descending. An unset airflow counts as "0".
std::vector<ListRow> BuildListRows(const std::vector<OutletValues>& outlets);

// The room rows: merged on use, size, airflow and designation, sorted by designation ascending,
// then airflow and the size's two numbers descending, then taken use by use in the order of
// uses (an entry given twice takes its rows twice) and last those of use "-"; rows of any other
// use are left out.
std::vector<RoomRow> BuildRoomRows(const std::vector<OutletValues>& outlets,
                                   const host::StringList& uses);

}  // namespace seikilist
