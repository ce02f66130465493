// Codes turned into names through the definition tables of the work record: the first matching
// row answers, and a row too short for the column read never matches. Keys are compared exactly
// (case and spaces count) except where a look-up says it trims.
#pragma once

#include "AddIn/KxAinReport/takeoff/work_record.h"

#include <string>

namespace kxreport {

// Column 2 of the first row of table whose column 1 equals code: 0; 1 when none.
int MemberKindName(const TableRows& table, const std::wstring& code, std::wstring& name);
// Column 1 of the first wire-kind row whose column 2 equals code: 0; 1 when none.
int WireKindName(const std::wstring& code, std::wstring& name);
// Column 3, trimmed, of the first attribute-parameter row whose trimmed columns 1 and 2 equal
// the attribute ID and the parameter code: 0; 1 when none.
int ParameterName(const std::wstring& attributeId, const std::wstring& code, std::wstring& name);
// 0 when a row of the attribute-title table has the ID in column 1; its column 3, trailing
// spaces cut, goes to title when the row has three columns. 1 when none.
int AttributeTitle(const std::wstring& attributeId, std::wstring& title);
// Column 2 of the first conduit-material row whose column 1 equals the trimmed kind; an empty
// kind is "GP" for an even size and "CP" for an odd one. 0; 1 when none or the table is empty.
int ConduitMaterialName(const std::wstring& kind, const std::wstring& size, std::wstring& name);
// Reads the "|" table at path and copies its last row whose column 1 equals key to row: 0;
// 1 when no row matches; -1 when the file cannot be read.
int TableRowByKey(const std::wstring& path, const std::wstring& key, host::StringList& row);

}  // namespace kxreport
