// The records a P&ID symbol carries: KX_LINK, whose field 1 tells a point symbol (0) from a
// line symbol (1), and KX_ATTR, the attribute list of the symbol attribute file with the
// equipment's number (S001), kind (SBNM), major class code (S002) and angle (SLV4) set, and the
// item $P01 appended. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxpid {

inline constexpr wchar_t kPointSymbolLink[] = L"0|0||01|\\SW\\|0|";
inline constexpr wchar_t kLineSymbolLink[] = L"0|1||01|\\SW\\|0|";
inline constexpr wchar_t kSymbolExtraItem[] = L"$P01|1.0|6|0|99|0|";

// The equipment values the palette gives a symbol.
struct SymbolValues {
    std::wstring equipNo;    // S001
    std::wstring kind;       // SBNM
    std::wstring classCode;  // S002
    std::wstring angle;      // SLV4, "%.1lf" of the palette's angle
};

// The KX_ATTR list of a symbol: the first list the symbol attribute file (PidState's path)
// gives, at scale 1.0 and level 0.0, its four values set; none when the file gives no list.
std::optional<host::StringList> SymbolAttributeList(const SymbolValues& values);

// Writes KX_LINK (the point or the line form) and, when the attribute file gives a list,
// KX_ATTR on the entity: true when KX_LINK was written.
bool WriteSymbolRecords(host::ObjectId id, const SymbolValues& values, bool lineSymbol);

}  // namespace kxpid
