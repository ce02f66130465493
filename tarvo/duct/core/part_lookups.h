// Look-ups of part data in the parts library and the settings: the duct elbow record by bend
// angle and the joint settings of pipe parts ([配管詳細] of KxConfig.ini). Main thread only; no
// messages.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

// The default member of a duct family: in "経路\ダクト\<kind>\<family>\<family>.odr" under the
// standard-parts folder (pairs of name and order number) the member of the smallest order number
// below 9999 (first of equals), in "<member>\<member>.odr" beside it a sub-member chosen the same
// way; the strings of the first record of "<sub-member>\<sub-member>.csv" there, the family's
// name in place of the sub-member's in its first string, are appended. 1, or -1 when a step finds
// nothing.
int KxceComn_ReadDefaultDuctPart(const std::wstring& family, bool circular, host::StringList& out);
// Appends the strings of the first record of the elbow's attribute table under the
// standard-parts folder: "経路部品\ダクト継手\<kind>継手\エルボ４５゜.csv" for 0 to 45 degrees, else
// "エルボ９０゜"; the kind is 丸ダクト or 角ダクト. 1, or -1 when the table gives no record.
int KxceComn_ReadDuctElbowRecord(double angleDeg, bool circular, host::StringList& out);
// With [ｵﾌﾟｼｮﾝ] TSUGITE_CONFIG on, appends the three comma-separated fields of key in
// [配管詳細] of KxConfig.ini. 0 appended; 1 key missing; 2 not three fields; -1 option off.
int KxceComn_ReadJointConfig(const std::wstring& key, host::StringList& out);
// KxceComn_ReadJointConfig with the key "f1:f2:f4" of the part's KX_LINK element 0; -1 without
// a KX_LINK record of five fields.
int KxceComn_ReadPartJointConfig(host::ObjectId part, host::StringList& out);
// As KxceComn_ReadPartJointConfig; on 0 records is replaced by one list: name and the three
// values.
int KxceComn_ReadPartRecords(host::ObjectId part, const std::wstring& name,
                             std::vector<host::StringList>& records);
