// The connection string of a connection point, the value of its part-table attribute "SPP%d":
// "P,division,purpose,material,size,height,riser" for a pipe, "D,division,purpose,type,
// material,size,height,riser" for a duct (size "WxH" for a rectangular duct, else D; riser E
// for 有, else D), " " for a point not registered. Also its readings back: from the purpose
// table's seven-field form into the current point, and from a part table's SPP rows.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/base/text.h"

#include <string>

namespace kxup {

// Every piece between the separators, the last included; n separators give n + 1 pieces.
host::StringList SplitAtChar(std::wstring_view text, wchar_t separator);

// The fields of registered point index's string: {" "} when the point's flag is not set.
host::StringList ConnectionStringFields(const UserPartsWizardState& state, std::size_t index);
// The fields joined with ",", or " " for an unregistered point.
std::wstring ConnectionString(const UserPartsWizardState& state, std::size_t index);

// The ten values a purpose-table string gives: kind from "P" or "D" with division, purpose,
// type and material both from field 4, the size, the height and the riser; ten " " for any other
// first field. nullopt for a string of fewer than two pieces, which names nothing.
std::optional<PointColumns> ValuesFromPurposeString(const std::wstring& connection);
// Writes those values into the current point's working row and, when it has one, its registered
// row (the flag stays) and shows them as the current values. False when the string is refused.
bool ApplyConnectionString(UserPartsWizardState& state, const std::wstring& connection);

// The connection string of the purpose code in "<system>\ﾕｰｻﾞ部品\接続口用途ID一覧.csv": 0 and
// the string of the first row of more than three fields whose code matches (case ignored); -1
// when there is none or the table cannot be read.
int LookUpPurpose(const std::wstring& code, std::wstring& connection);

// Reads the working rows from the SPP rows of a part table, in order; rows whose value does not
// begin with P or D are skipped. current takes the first point's values (empty with none). An
// unreadable or empty table changes nothing. Always -1.
int LoadConnectionPointsFromTable(const std::wstring& path, PointColumns& current,
                                  std::vector<PointColumns>& rows);

}  // namespace kxup
