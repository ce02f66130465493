// The record KX_MEMBER_EL that a member drawn in EL mode carries: the floor selected in the
// palette and that floor's elevation as a whole number in its shortest form.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace aecmember {

inline constexpr wchar_t kMemberElApp[] = L"KX_MEMBER_EL";

// The floor's elevation from the floor names and storey heights (0 for a floor not listed).
double FloorElevation(const std::wstring& floor, const host::StringList& floorNames,
                      const host::StringList& storeyHeights);
// The record's two elements: the floor name and "%g" of the elevation rounded to a whole number
// ("4000", "1.25e+06").
host::StringList MemberElRecord(const std::wstring& floor, double elevation);
// Writes the record on the member; false when the write fails.
bool WriteMemberEl(host::ObjectId member, const std::wstring& floor, double elevation);

}  // namespace aecmember
