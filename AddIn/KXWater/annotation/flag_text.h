// What a flag mark shows: the class of a part (which key of the flag-mark settings lists its
// attributes), the point its arrow touches, and the text joined from the attribute values.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxwater {

// The settings key that lists a part's attribute ids for its part kind (KxComn_GetRootType):
// route pieces and straight symbols "経路", elbows "エルボ", tees "チーズ", equipment "機器",
// anything else "その他".
const wchar_t* FlagClassKey(int partKind);

// Where the mark's arrow touches the part: the middle of a route piece's line, else the
// reference's insertion point (the origin for an entity that is no block reference).
host::Point3d FlagArrowPoint(host::ObjectId part, int partKind);

// The first value as it is, then each further value that is neither empty nor "-", after the
// separator. Empty for no values.
std::wstring JoinFlagValues(const host::StringList& values, const std::wstring& separator);

// The separator of the settings: one blank when the key is missing or empty.
std::wstring FlagSeparator(const std::wstring& setting);

// The mark's text for a part: the values of the listed attribute ids, joined. Empty when the
// list is empty.
std::wstring FlagText(host::ObjectId part, const host::StringList& attributeIds,
                      const std::wstring& separator);

}  // namespace kxwater
