// The codes of take-off rows: the values the take-off list shows for a row's empty material,
// 仕様 (grade), CI-NET and class fields, worked out from the code tables, and what choosing or
// typing a member does to the selected list line. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/code_tables.h"
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"

#include <string>

namespace kxostd {

// "A" or "1" in field 3, in any case: an A-material row; anything else, empty included, is not.
bool IsAMaterial(const std::wstring& field3);

// Fills the line's columns 12, 13 and 17 to 22 that the row leaves empty with their worked-out
// values; a worked-out CI-NET code is also stored in the row's field 18 at once. The deriver of
// TakeoffRowSet::FillList.
void DeriveListValues(const TakeoffCodeTables& tables, TakeoffRow& row, TakeoffLine& line);
ListValueDeriver ListValuesFrom(const TakeoffCodeTables& tables);

// The member combo's items for the selected line and the member list behind them. The row's
// member key (field 24) becomes the line's member name when it is empty. Rows whose column 3 is
// not empty and members whose settings say they have no list get one empty item.
struct MemberChoices {
    host::StringList items;
    MemberList list;
};
MemberChoices MemberChoicesOf(const TakeoffCodeTables& tables, const TakeoffLine& line,
                              TakeoffRow& row);

// A member chosen from the combo (chosen) or typed into it (typed): the line's member, and the
// material, 仕様 (grade) and CI-NET code its list line or B-material settings give. Returns the
// code written into column 17, which edit 2100 shows too; a typed member that gives no code puts
// the placeholder into a column 17 that was empty.
std::wstring ChooseMember(const TakeoffCodeTables& tables, const MemberList& list,
                          const std::wstring& member, TakeoffLine& line);
std::optional<std::wstring> TypeMember(const TakeoffCodeTables& tables, const MemberList& list,
                                       const std::wstring& member, TakeoffLine& line);

// The display texts of an attribute code list in file order (SC01, SC03 to SC06 for the five code
// combos); one empty item for an empty list.
host::StringList CodeComboItems(const TakeoffCodeTables& tables, const std::wstring& id);

}  // namespace kxostd
