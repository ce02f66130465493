// The values the round reworks share (with the connection-search filters): the 3D change kind they
// record, and a part's attribute read as they need it. Main thread only.
#pragma once

#include "tarvo/duct/rework/connect_filters.h"

#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// The 3D view's change kind for a changed part (recorded with a refresh).
inline constexpr int kChangedIn3D = 2;
// The symbol code of a reducer.
inline constexpr int kReducerCode = 14;

// Whether a symbol code is a straight piece's ("RT" or "RTM").
inline bool IsStraightPieceCode(int code)
{
    return code == 1 || code == 2;
}

// The value of the part's KX_ATTR item; empty for a null id or a missing item.
std::wstring PartAttr(host::ObjectId part, const wchar_t* item);

}  // namespace tarvo::duct
